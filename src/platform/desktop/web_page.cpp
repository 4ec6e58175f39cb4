/*
 * Boils HTML down to a title, plain text and links in one pass, without building a tree. Text
 * between tags is appended to the string that `words` points at, and tags switch that pointer
 * between title, link label and page text. Blanks and entities are tidied at the end, when the
 * pieces are complete. Broken markup is no error: reading stops there and what was found so far is
 * returned.
 */
#include "platform/desktop/web_page.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/core/text.h"

namespace Quorlin {
namespace {

/// The rest of a longer page is not looked at, so that reading one fits into a frame.
constexpr size_t kMaxHtmlBytes = 256 << 10;
constexpr std::string_view kBlanks = " \t\r\n";

/// Single blanks between the words, and the common entities spelt out.
std::string Plain(const std::string& html) {
    constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&nbsp;", " "}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    std::string text;
    std::istringstream words(html);
    for (std::string word; words >> word;) text += (text.empty() ? "" : " ") + word;
    // The ampersand comes last in the table, so that "&amp;lt;" ends as "&lt;" and is not decoded
    // twice.
    for (const auto& [entity, meaning] : kEntities) text = ReplaceAll(std::move(text), entity, meaning);
    return text;
}

std::string Attribute(std::string_view tag, const std::string& name) {
    const std::string lower = ToLower(tag);
    // The search starts at 1, past the tag's own first letter, so that tag[at - 1] below always
    // exists.
    for (size_t at = 0; (at = lower.find(name, at + 1)) != std::string::npos;) {
        std::string_view rest = tag.substr(at + name.size());
        rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
        // A match needs a blank before it and an equals sign after it. In a data-href="x"
        // href="y", the first hit follows a hyphen and is passed over, and the result is "y".
        if (kBlanks.find(tag[at - 1]) == kBlanks.npos || !rest.starts_with('=')) continue;
        rest = Trim(rest.substr(1));
        const bool isQuoted = rest.starts_with('"') || rest.starts_with('\'');
        return Plain(isQuoted ? Before(rest.substr(1), rest[0])
                              : std::string(rest.substr(0, rest.find_first_of(kBlanks))));
    }
    return "";
}

}  // namespace

WebPage WebPage::FromHtml(std::string_view html) {
    html = html.substr(0, kMaxHtmlBytes);
    // Positions found in this copy are used in `html`, which relies on both having the same
    // length.
    const std::string lower = ToLower(html);
    WebPage page;
    std::string* words = &page.text;
    for (size_t at = 0; at < html.size();) {
        const size_t open = html.find('<', at);
        // Without another tag, `open` is npos: the rest of the text is appended, the search for
        // the end finds nothing, and the loop stops.
        words->append(html.substr(at, open - at));
        size_t close = html.find('>', open);
        if (close == html.npos) break;
        const std::string_view tag = html.substr(open + 1, close - open - 1);
        const std::string name = ToLower(tag.substr(0, tag.find_first_of(kBlanks)));

        if (name.starts_with("!--")) {
            // Looks for the end mark first, as a comment may contain a > of its own. If there is
            // none, `close` becomes npos and reading stops below.
            close = html.find('>', html.find("-->", open));
        } else if (name == "script" || name == "style") {
            close = html.find('>', lower.find("</" + name, close));
        } else if (name == "title") {
            words = &page.title;
        } else if (name == "a" && page.links.size() < kMaxLinks && !Attribute(tag, "href").empty()) {
            // The pointer aims into the vector, which may move its elements when it grows. That is
            // fine because each new link also replaces the pointer. Beyond kMaxLinks, a link's
            // words stay where they would have gone without it.
            words = &page.links.emplace_back(Link{"", Attribute(tag, "href")}).label;
        } else if (name == "/a" || name == "/title") {
            words = &page.text;
        } else {
            *words += name == "img" ? " " + Attribute(tag, "alt") + " " : " ";
        }
        if (close == html.npos) break;
        at = close + 1;
    }

    // Most tags left a blank behind, so that words in neighbouring cells do not run together;
    // Plain folds the surplus ones.
    page.title = Plain(page.title);
    page.text = Plain(page.text);
    for (Link& link : page.links) {
        link.label = Plain(link.label);
        // A link around a picture without a description would otherwise have nothing to show.
        if (link.label.empty()) link.label = link.address;
    }
    return page;
}

}  // namespace Quorlin

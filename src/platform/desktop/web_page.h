#pragma once

#include <string>
#include <vector>

namespace Quorlin {

/// What the plain web view shows of a page: its words and its links. Scripts and styles are dropped unread.
struct WebPage {
    struct Link {
        std::string label;
        std::string address;  ///< As written, so it may be relative.
        bool operator==(const Link&) const = default;
    };

    static constexpr size_t kMaxLinks = 30;

    /// Makes what it can of any text.
    static WebPage FromHtml(std::string_view html);

    std::string title;
    std::string text;
    std::vector<Link> links;
};

}  // namespace Quorlin

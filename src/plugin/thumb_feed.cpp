/*
 * Reads the XML feed into entries for the thumb and for the strip, and picks the thumb whose turn
 * it is. `Parse` turns bad data into an empty result. The rotation is a shuffled list of
 * priorities, and the place in it is a stored index that `Advance` moves and `GetXmlContent`
 * brings back into range.
 */
#include "plugin/thumb_feed.h"

#include "common/collections.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "engine/storage/xml.h"
#include "plugin/cache_name.h"
#include "plugin/plugin_config.h"

namespace Quorlin::VantorPlugin::MoreApps {
namespace {

constexpr const char* kIndexKey = "index";

template <class Number>
Number NumberIn(const XmlElement& element, const std::string& attribute) {
    const auto number = ParseNumber<Number>(Trim(element[attribute]));
    if (!number || !std::isfinite(*number)) throw BadData("\"" + attribute + "\" is no number");
    return *number;
}

void StoreIndex(int index) {
    Preferences::SetInt(kIndexKey, index);
    Preferences::Get().Flush();
}

}  // namespace

std::string XmlContent::ToString() const {
    return fmt::format("priority = {} scale = {} align = {} button = {} click = {}", priority, scale, align,
                       buttonDownloadLink, buttonClickLink);
}

std::string XmlContentBottom::ToString() const {
    return fmt::format("button = {} click = {}", buttonDownloadLink, buttonClickLink);
}

ThumbFeed::ThumbFeed(std::string_view xml) {
    const XmlDocument document(xml);
    for (const XmlElement& image : document.Select("LOAD/Img")) {
        const int priority = NumberIn<int>(image, "priority");
        // Subtracting the places already taken avoids a sum that could overflow. With 9,990 taken,
        // a priority of 10 still fits and 11 is refused.
        if (priority < 0 || priority > kMaxTotalDisplay - std::ssize(priorities)) {
            throw BadData("its priorities are negative or too great");
        }
        // The priority is both the count and the value: entries with 3 and 1 give 3, 3, 3, 1. An
        // entry with 0 gets no turn.
        priorities.insert(priorities.end(), priority, priority);
        xmlContents.push_back(
            {priority, NumberIn<float>(image, "scale"), image["Align"], image["Imagelink"], image["ImageClicklink"]});
    }
    CollectionsExtension::Shuffle(priorities);

    // The inner text is encoded whole, so its "&" does not split it into two parameters. The
    // leading "&" relies on the link already having a query.
    const auto referrer =
        "&referrer=" + UrlEncode(fmt::format("utm_source={}&utm_medium=icon_style", VantorPluginConfig::REFERRER_NAME));
    for (const XmlElement& icon : document.Select("LOAD/Icon/Bottom")) {
        RequireCacheName(icon["Imagelink"], kFileName);
        xmlContentBottoms.push_back({icon["Imagelink"], icon["ImageClicklink"] + referrer});
    }
}

std::optional<ThumbFeed> ThumbFeed::Parse(std::string_view xml) {
    try {
        return ThumbFeed(xml);
    } catch (const BadData& error) {
        Log::Warning("The XML feed of other apps cannot be used: {}", error.what());
        return std::nullopt;
    }
}

const XmlContent* ThumbFeed::GetXmlContent() const {
    if (priorities.empty()) return nullptr;
    int index = Preferences::GetInt(kIndexKey);
    // An index past the end starts the rotation again, which also covers a feed that has become
    // shorter.
    if (index < 0 || index >= std::ssize(priorities)) StoreIndex(index = 0);
    // The search finds an entry because each value in the list came from one. Entries with the
    // same priority all resolve to the first.
    return &*std::ranges::find(xmlContents, priorities[index], &XmlContent::priority);
}

// The cap keeps the stored index from growing without end. At most it becomes 10,001, which is
// outside the longest rotation and so leads back to 0.
void ThumbFeed::Advance() { StoreIndex(std::min(Preferences::GetInt(kIndexKey), kMaxTotalDisplay) + 1); }

}  // namespace Quorlin::VantorPlugin::MoreApps

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quorlin::VantorPlugin::MoreApps {

/// An entry for the corner thumb.
struct XmlContent {
    int priority = 0;  ///< Its number of turns in the rotation, and its identity there.
    float scale = 0;   ///< The thumb's side, as a share of the screen's height.
    std::string align;
    std::string buttonDownloadLink;
    std::string buttonClickLink;

    std::string ToString() const;
};

/// An entry for the strip of icons.
struct XmlContentBottom {
    std::string buttonDownloadLink;
    std::string buttonClickLink;  ///< With the referrer added.

    std::string ToString() const;
};

/// The XML feed, read and checked, with the thumb's rotation through it.
class ThumbFeed {
public:
    /// The feed's name in the cache.
    static constexpr const char* kFileName = "moreApps.xml";
    static constexpr int kMaxTotalDisplay = 10'000;

    /// None, with the reason in the log, for a feed that cannot be used. The rotation is shuffled anew each time.
    static std::optional<ThumbFeed> Parse(std::string_view xml);

    /// The entry whose turn it is; null when none has any. The place in the rotation lasts from run to run.
    const XmlContent* GetXmlContent() const;
    static void Advance();

    std::vector<XmlContent> xmlContents;
    std::vector<XmlContentBottom> xmlContentBottoms;

private:
    explicit ThumbFeed(std::string_view xml);

    /// Each entry's priority, that many times.
    std::vector<int> priorities;
};

}  // namespace Quorlin::VantorPlugin::MoreApps

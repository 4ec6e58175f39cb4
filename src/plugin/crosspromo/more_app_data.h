#pragma once

#include <string>
#include <vector>

namespace Quorlin::ScrollableMoreapps {

/// The JSON feed as it arrives.
struct MoreAppData {
    struct MoreApp {
        std::string imageLink;
        std::string storeLink;
        std::string campaignParameter;
        int appleAppId = 0;
    };

    /// Throws `BadData` for a text that is no feed. An absent key, or a null, leaves its default.
    static MoreAppData Parse(std::string json);

    std::vector<MoreApp> moreApps;
};

/// One tile of the home screen's panel.
struct MoreApp {
    std::string SpriteName;  ///< Its picture's name in the cache.
    std::string StoreLink;
    int AppleAppId = 0;
    std::string CampaignParameter;
};

}  // namespace Quorlin::ScrollableMoreapps

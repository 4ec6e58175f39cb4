/*
 * Supplies the default tiles, reads the "more_apps." keys into the settings, and builds store
 * links that carry a referrer.
 */
#include "plugin/crosspromo/more_apps_settings.h"

#include "engine/core/text.h"
#include "platform/web.h"

namespace Quorlin::ScrollableMoreapps {

std::vector<MoreAppsSettings::Tile> MoreAppsSettings::DefaultTiles() {
    std::vector<Tile> defaults;
    for (int number = 1; number <= kTileCount; ++number) {
        defaults.push_back(
            {fmt::format("App {}", number), fmt::format("https://example.org/store/details?id=app{}", number)});
    }
    return defaults;
}

void MoreAppsSettings::Read(SettingsFile& file) {
    file.Read("more_apps.base_url", baseUrl);
    file.Read("more_apps.short_name", shortName);
    // Keys count from 1 and the vector from 0, so "more_apps.tile_1_name" fills `tiles[0]`.
    for (size_t i = 0; i < tiles.size(); ++i) {
        file.Read(fmt::format("more_apps.tile_{}_name", i + 1), tiles[i].name);
        file.Read(fmt::format("more_apps.tile_{}_page", i + 1), tiles[i].storePage);
    }
}

std::string MoreAppsSettings::StoreLink(std::string_view storePage, std::string_view campaign) const {
    // Encoded as a whole, so that its own "&" and "=" stay inside the one `referrer` parameter. A
    // page ending in "?id=app1" already has a "?", and so goes on with
    // "&referrer=utm_source%3D...".
    const auto referrer = fmt::format("utm_source={}&utm_medium=moreapps&utm_campaign={}", shortName, campaign);
    return fmt::format("{}{}referrer={}", storePage, Contains(storePage, "?") ? '&' : '?', UrlEncode(referrer));
}

}  // namespace Quorlin::ScrollableMoreapps

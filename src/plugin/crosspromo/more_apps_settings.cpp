#include "plugin/crosspromo/more_apps_settings.h"

#include "platform/web.h"

namespace Quorlin::ScrollableMoreapps {

std::vector<MoreAppsSettings::Tile> MoreAppsSettings::DefaultTiles() {
    std::vector<Tile> defaults;
    for (int number = 1; number <= kTileCount; ++number) {
        defaults.push_back({fmt::format("App {}", number), fmt::format("org.example.app{}", number)});
    }
    return defaults;
}

void MoreAppsSettings::Read(SettingsFile& file) {
    file.Read("more_apps.base_url", baseUrl);
    file.Read("more_apps.store_url", storeUrl);
    file.Read("more_apps.short_name", shortName);
    file.Read("more_apps.huelet_id", hueletId);
    file.Read("more_apps.pebbitland_id", pebbitLandId);
    file.Read("more_apps.fabrin_id", fabrinId);
    file.Read("more_apps.wimbly_id", wimblyId);
    for (size_t i = 0; i < tiles.size(); ++i) {
        file.Read(fmt::format("more_apps.tile_{}_name", i + 1), tiles[i].name);
        file.Read(fmt::format("more_apps.tile_{}_id", i + 1), tiles[i].appId);
    }
}

std::string MoreAppsSettings::StoreLink(std::string_view appId, std::string_view campaign) const {
    const auto referrer = fmt::format("utm_source={}&utm_medium=moreapps&utm_campaign={}", shortName, campaign);
    return fmt::format("{}{}&referrer={}", storeUrl, UrlEncode(appId), UrlEncode(referrer));
}

}  // namespace Quorlin::ScrollableMoreapps

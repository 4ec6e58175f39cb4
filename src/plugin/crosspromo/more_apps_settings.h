#pragma once

#include <string>

#include "engine/storage/settings_file.h"

namespace Quorlin::ScrollableMoreapps {

/// Where the JSON feed is, and where the fixed promotions lead.
struct MoreAppsSettings {
    /// Takes the "more_apps." keys.
    void Read(SettingsFile& file);

    /// The store page of the app `appId`, with a referrer that names this app and the campaign.
    std::string StoreLink(std::string_view appId, std::string_view campaign) const;

    /// Empty: there is no feed.
    std::string baseUrl;
    /// An app's id is added to this.
    std::string storeUrl = "https://example.org/store/details?id=";
    std::string shortName = "quorlin";
    std::string hueletId = "org.example.huelet";
    std::string pebbitLandId = "org.example.pebbitland";
    std::string fabrinId = "org.example.fabrin";
    std::string wimblyId = "org.example.wimbly";

    /// A fixed tile: its object's name and its app's id.
    struct Tile {
        std::string name;
        std::string appId;
    };
    static constexpr int kTileCount = 18;
    std::vector<Tile> tiles = DefaultTiles();

private:
    static std::vector<Tile> DefaultTiles();
};

}  // namespace Quorlin::ScrollableMoreapps

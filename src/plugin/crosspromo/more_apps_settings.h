#pragma once

#include <string>
#include <vector>

#include "engine/storage/settings_file.h"

namespace Quorlin::ScrollableMoreapps {

/// Where the JSON feed is, and where the fixed promotions lead.
struct MoreAppsSettings {
    /// Takes the "more_apps." keys.
    void Read(SettingsFile& file);

    /// `storePage` with a referrer that names this app and the campaign.
    std::string StoreLink(std::string_view storePage, std::string_view campaign) const;

    /// A fixed tile: its object's name and its app's store page.
    struct Tile {
        std::string name;
        std::string storePage;
    };
    static constexpr int kTileCount = 18;

    /// Empty: there is no feed.
    std::string baseUrl;
    std::string shortName = "quorlin";
    std::vector<Tile> tiles = DefaultTiles();

private:
    static std::vector<Tile> DefaultTiles();
};

}  // namespace Quorlin::ScrollableMoreapps

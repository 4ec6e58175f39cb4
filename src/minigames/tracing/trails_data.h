#pragma once

#include "drawing/page_file.h"

namespace Quorlin {

/// The tracing pen's trail templates, by name.
struct TrailPrefabs {
    struct TrailPrefabData {
        std::string name;
        Template prefab;
    };

    /// "Rainbow" means the last one. Empty for an unknown name.
    Template GetPrefab(std::string_view prefabName) const;

    std::vector<TrailPrefabData> data;
};

/// The one file of the tracing scene.
struct TrailsData {
    static Path FilePath();
    /// Empty when there is no file, or it is damaged and has been set aside.
    static TrailsData Load(const TrailPrefabs& prefabs);
    bool Save() const;

    std::vector<TrailData> trailData;
    std::vector<StickerData> stickerData;
};

}  // namespace Quorlin

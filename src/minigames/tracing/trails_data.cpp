/*
 * Looks up trail templates by name and keeps the tracing picture in one JSON file. Load checks the
 * records against those templates, so they must all be registered first; otherwise a good file
 * would be refused for naming an unknown trail.
 */
#include "minigames/tracing/trails_data.h"

#include "engine/core/application.h"
#include "engine/storage/limits.h"

namespace Quorlin {

Template TrailPrefabs::GetPrefab(std::string_view prefabName) const {
    // With no templates yet, this falls through to the search and gives an empty one.
    if (prefabName == kRainbow && !data.empty()) return data.back().prefab;
    const auto match = std::ranges::find(data, prefabName, &TrailPrefabData::name);
    return match == data.end() ? Template() : match->prefab;
}

Path TrailsData::FilePath() { return Application::DataFolder() / "Tracing.json"; }

TrailsData TrailsData::Load(const TrailPrefabs& prefabs) {
    TrailsData data;
    const bool usable = ReadJsonFile(FilePath(), Limits::kMaxTracingBytes, [&](JsonValue root) {
        data.trailData = ReadRecords<TrailData>(root["trailData"]);
        data.stickerData = ReadRecords<StickerData>(root["stickerData"].Items(Limits::kMaxStickers));
        // The limit is on the points of all trails together.
        if (CountPoints(data.trailData) > Limits::kMaxPagePoints) throw BadData("it has too many points");
        for (const TrailData& trail : data.trailData) {
            if (!prefabs.GetPrefab(trail.prefabName)) throw BadData("it names an unknown trail");
        }
    });
    // A failed check can leave records in data, so a fresh, empty result is returned instead.
    return usable ? data : TrailsData();
}

bool TrailsData::Save() const {
    Log::Debug("{}", FilePath().string());
    JsonWriter json;
    json.Object([&] {
        // Both keys must stay the same as those Load reads.
        WriteRecords(json.Key("trailData"), trailData);
        WriteRecords(json.Key("stickerData"), stickerData);
    });
    return Files::Write(FilePath(), json.Text());
}

}  // namespace Quorlin

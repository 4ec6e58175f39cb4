#pragma once

#include "engine/content/bitmap.h"
#include "engine/storage/json.h"
#include "frame/brushes.h"

namespace Quorlin {

class Camera;
class Stroke;

/// One trail. The tracing scene fills only `prefabName`, `objectPosition`, `widthMultiplier` and `positions`.
struct TrailData {
    std::string prefabName;
    Vec3 objectPosition{0, 0, 0};
    std::string color;
    float widthMultiplier = 0;
    std::vector<Vec3> positions;
    float intensity = 0;

    /// The members that both scenes fill.
    static TrailData Of(const Stroke& trail);
    static TrailData Read(JsonValue json);
    void Write(JsonWriter& json) const;
    bool operator==(const TrailData&) const = default;
};

struct StickerData {
    std::string spriteName;
    Vec3 position{0, 0, 0};
    Vec3 scale{1, 1, 1};

    static StickerData Read(JsonValue json);
    void Write(JsonWriter& json) const;
    bool operator==(const StickerData&) const = default;
};

/// One stroke group, the copy under the finger first.
struct MandalaLines {
    std::string parentName;
    std::vector<TrailData> trailData;

    static MandalaLines Read(JsonValue json);
    void Write(JsonWriter& json) const;
    bool operator==(const MandalaLines&) const = default;
};

/// A page's drawing, oldest first.
struct SceneData {
    std::vector<MandalaLines> mandalaLinesData;
    std::vector<StickerData> stickerData;

    bool IsEmpty() const { return mandalaLinesData.empty() && stickerData.empty(); }
    bool operator==(const SceneData&) const = default;
};

template <class Record>
std::vector<Record> ReadRecords(const std::vector<JsonValue>& items) {
    std::vector<Record> records;
    records.reserve(items.size());
    for (const JsonValue item : items) records.push_back(Record::Read(item));
    return records;
}

template <class Record>
std::vector<Record> ReadRecords(JsonValue list) {
    return ReadRecords<Record>(list.Items());
}

/// What the trails cost to keep and draw: their points, and a point for a trail without any.
size_t CountPoints(const std::vector<TrailData>& trails);

template <class Record>
void WriteRecords(JsonWriter& json, const std::vector<Record>& records) {
    json.Array([&] {
        for (const Record& record : records) json.Object([&] { record.Write(json); });
    });
}

/// A page's drawing as a save takes it in one frame: the records of its groups are shared with the page, which makes
/// each finished group's once, so that taking it costs little however many groups there are.
struct PageSnapshot {
    std::vector<std::shared_ptr<const MandalaLines>> groups;
    std::vector<StickerData> stickers;

    static PageSnapshot Of(const SceneData& page);
    SceneData Copy() const;
    bool IsEmpty() const { return groups.empty() && stickers.empty(); }
};

/// Where one page is kept: a JSON file beside its thumbnail, which are written, read and deleted together.
struct PageFile {
    /// The page that `AppData` names.
    static PageFile OfSelectedPage();

    Path JsonPath() const;
    /// None when the page was never saved, or its file is damaged and has been set aside.
    std::optional<SceneData> Load() const;
    /// What `screenShotCamera` sees of the page, as its thumbnail shows it.
    static Bitmap TakeThumbnail(Camera& screenShotCamera);
    /// The drawing alone, for a page made without a screen.
    bool Save(const SceneData& page) const;
    /// The drawing, then its thumbnail; when either fails, both stay as they were.
    bool Save(const PageSnapshot& page, const Bitmap& thumbnail) const;
    bool Save(const SceneData& page, const Bitmap& thumbnail) const { return Save(PageSnapshot::Of(page), thumbnail); }
    /// The same two on the file worker, so that no frame waits: `done` then hears, on the main thread, whether both
    /// were written.
    void SaveLater(PageSnapshot page, Bitmap thumbnail, std::function<void(bool)> done = {}) const;
    /// `Load` on the file worker: `done` gets the drawing on the main thread, after every save posted earlier.
    void LoadLater(std::function<void(std::optional<SceneData>)> done) const;
    /// The thumbnail too.
    void Delete() const;

    std::string folder;
    std::string name;
};

}  // namespace Quorlin

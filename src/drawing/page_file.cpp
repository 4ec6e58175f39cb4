/*
 * Turns a page's drawing into JSON text and back, and keeps that file together with a thumbnail.
 * Saving goes through a `PageSnapshot`, whose group records are shared and read-only, so the text
 * can be made on the file worker while the page goes on changing. Loading reads each record
 * through its `Read`, and a `BadData` thrown there refuses the whole page. Each `Write` must name
 * the keys that its `Read` looks up.
 */
#include "drawing/page_file.h"

#include "engine/core/application.h"
#include "engine/render/stroke.h"
#include "engine/storage/file_worker.h"
#include "engine/storage/limits.h"
#include "frame/app_data.h"
#include "frame/save_screenshot.h"

namespace Quorlin {

// Leaves `color` and `intensity` at their defaults for the caller to fill, as `Page::RecordOf`
// does.
TrailData TrailData::Of(const Stroke& trail) {
    return {.prefabName = trail.Owner().m_Name,
            .objectPosition = trail.Owner().Position(),
            .widthMultiplier = trail.Width(),
            .positions = {trail.Points().begin(), trail.Points().end()}};
}

TrailData TrailData::Read(JsonValue json) {
    using namespace Limits;
    // The values are matched to the members by position, so this order must follow the declaration
    // of `TrailData`.
    return {json["prefabName"].AsString(),
            json["objectPosition"].AsVec3(kMaxCoordinate),
            json["color"].AsString(),
            json["widthMultiplier"].AsFloat(0, kMaxLineWidth),
            json["positions"].AsPoints(kMaxCoordinate, kMaxPagePoints),
            json["intensity"].AsFloat(0, kMaxIntensity)};
}

size_t CountPoints(const std::vector<TrailData>& trails) {
    size_t points = 0;
    // Trails of 0, 1 and 5 points cost 1 + 1 + 5 = 7, so empty trails also use up a page's limit.
    for (const TrailData& trail : trails) points += std::max<size_t>(trail.positions.size(), 1);
    return points;
}

void TrailData::Write(JsonWriter& json) const {
    // The first two belong to the file's form, but nothing fills or reads them.
    json.Key("trailName").Value(0);
    json.Key("trailColor").Value(kClear);
    json.Key("prefabName").Value(prefabName);
    json.Key("objectPosition").Value(objectPosition);
    json.Key("color").Value(color);
    json.Key("widthMultiplier").Value(widthMultiplier);
    json.Key("positions").Value(positions);
    json.Key("intensity").Value(intensity);
}

StickerData StickerData::Read(JsonValue json) {
    StickerData sticker{json["spriteName"].AsString(), json["position"].AsVec3(Limits::kMaxCoordinate),
                        json["scale"].AsVec3(Limits::kMaxStickerScale)};
    // The name becomes part of a sprite path when the sticker is restored.
    if (!Files::IsPlainName(sticker.spriteName)) throw BadData("a sticker's name is not a plain name");
    return sticker;
}

void StickerData::Write(JsonWriter& json) const {
    json.Key("spriteName").Value(spriteName);
    json.Key("position").Value(position);
    json.Key("scale").Value(scale);
}

MandalaLines MandalaLines::Read(JsonValue json) {
    MandalaLines group{json["parentName"].AsString(), ReadRecords<TrailData>(json["trailData"])};
    if (group.trailData.empty()) throw BadData("a group has no trails");
    for (const TrailData& trail : group.trailData) {
        if (SwatchColors(trail.color).empty()) throw BadData("a trail has an unknown colour");
    }
    return group;
}

void MandalaLines::Write(JsonWriter& json) const {
    json.Key("parentName").Value(parentName);
    WriteRecords(json.Key("trailData"), trailData);
}

PageFile PageFile::OfSelectedPage() {
    // The main category decides before the selected one. These strings are part of saved pages'
    // paths: a spiral page with the image `a` is kept in `Category_SpinMandala/a.json`, and
    // another spelling would no longer find it.
    const bool spins = AppData::MainCategory == "SpiralMandala";
    return {"Category_" + (spins ? "SpinMandala" : SpritesData::NameOf(AppData::SelectedCategory)),
            AppData::SelectedScrivelImage};
}

Path PageFile::JsonPath() const { return Application::DataFolder() / folder / (name + ".json"); }

std::optional<SceneData> PageFile::Load() const {
    SceneData page;
    const bool usable = ReadJsonFile(JsonPath(), Limits::kMaxPageBytes, [&](JsonValue root) {
        page.mandalaLinesData = ReadRecords<MandalaLines>(root["mandalaLinesData"]);
        page.stickerData = ReadRecords<StickerData>(root["stickerData"].Items(Limits::kMaxStickers));
        size_t points = 0;
        // Limits the page as a whole, since `Read` bounds only the points of a single trail.
        for (const MandalaLines& group : page.mandalaLinesData) points += CountPoints(group.trailData);
        if (points > Limits::kMaxPagePoints) throw BadData("it has too many points");
    });
    return usable ? std::optional(std::move(page)) : std::nullopt;
}

PageSnapshot PageSnapshot::Of(const SceneData& page) {
    PageSnapshot snapshot{.stickers = page.stickerData};
    for (const MandalaLines& group : page.mandalaLinesData)
        snapshot.groups.push_back(std::make_shared<const MandalaLines>(group));
    return snapshot;
}

// Copies the records themselves, so the result can be changed or moved from without touching the
// shared ones.
SceneData PageSnapshot::Copy() const {
    SceneData page{.stickerData = stickers};
    page.mandalaLinesData.reserve(groups.size());
    for (const auto& group : groups) page.mandalaLinesData.push_back(*group);
    return page;
}

namespace {

// The groups are behind pointers, which `WriteRecords` can't take, so their array is written out
// here in the same form.
std::string TextOf(const PageSnapshot& page) {
    JsonWriter json(JsonWriter::Style::Pretty);
    json.Object([&] {
        json.Key("mandalaLinesData").Array([&] {
            for (const auto& group : page.groups) json.Object([&] { group->Write(json); });
        });
        WriteRecords(json.Key("stickerData"), page.stickers);
    });
    return std::string(json.Text());
}

}  // namespace

bool PageFile::Save(const SceneData& page) const { return Files::Write(JsonPath(), TextOf(PageSnapshot::Of(page))); }

Bitmap PageFile::TakeThumbnail(Camera& screenShotCamera) {
    constexpr Vec2 kOffset{0.1f, -0.1f};
    return SaveScreenshot::Render(screenShotCamera, {.offset = kOffset, .keptPage = true});
}

bool PageFile::Save(const PageSnapshot& page, const Bitmap& thumbnail) const {
    return SaveScreenshot::SaveWithData(JsonPath(), TextOf(page), folder, name, thumbnail);
}

void PageFile::SaveLater(PageSnapshot page, Bitmap thumbnail, std::function<void(bool)> done) const {
    // Held by pointer so that copying the job never copies the drawing or the bitmap.
    auto shared = std::make_shared<std::pair<PageSnapshot, Bitmap>>(std::move(page), std::move(thumbnail));
    // The job has its own copy of this `PageFile`, which may be gone before the worker gets to it.
    FileWorker::Post<bool>([file = *this, shared] { return file.Save(shared->first, shared->second); },
                           [done = std::move(done)](bool saved) {
                               if (done) done(saved);
                           });
}

void PageFile::LoadLater(std::function<void(std::optional<SceneData>)> done) const {
    FileWorker::Post<std::optional<SceneData>>([file = *this] { return file.Load(); }, std::move(done));
}

void PageFile::Delete() const {
    Files::Remove(JsonPath());
    SaveScreenshot::GetInstance().Delete(folder, name);
}

}  // namespace Quorlin

#include "frame/line_record.h"

#include "engine/core/text.h"
#include "engine/physics/colliders.h"
#include "engine/storage/json.h"
#include "engine/storage/limits.h"
#include "frame/brushes.h"

namespace Quorlin {
namespace {

std::string PlainMaterialName(std::string_view name) { return Before(name, ' '); }

std::string ReadMaterialName(JsonValue json) {
    std::string name = json.AsString();
    const std::string plain = PlainMaterialName(name);
    if (!plain.empty() && !Files::IsPlainName(plain)) throw BadData("a material's name is a path");
    return name;
}

Line ReadLine(JsonValue json) {
    Line line;
    using namespace Limits;
    line.positions = json["positions"].AsPoints(kMaxCoordinate, kMaxRecordPoints);
    if (line.positions.empty()) throw BadData("a line has no points");
    for (const JsonValue key : json["color"]["keys"].Items())
        line.color.keys.push_back({key["time"].AsFloat(), key["color"].AsColor(kMaxColorChannel)});
    for (const JsonValue key : json["width"]["keys"].Items())
        line.width.push_back({key["time"].AsFloat(), key["value"].AsFloat(0, kMaxLineWidth)});
    if (line.width.empty() || line.width.front().value <= 0) throw BadData("a line has no width");
    line.mats = ReadMaterialName(json["mats"]);
    return line;
}

/// Writes keys that have a time and one more member, `field`, which is given the name `name`.
template <class Key, class Value>
void WriteKeys(JsonWriter& json, const std::vector<Key>& keys, std::string_view name, Value Key::*field) {
    json.Object([&] {
        json.Key("keys").Array([&] {
            for (const Key& key : keys) {
                json.Object([&] {
                    json.Key("time").Value(key.time);
                    json.Key(name).Value(key.*field);
                });
            }
        });
    });
}

void WriteLine(JsonWriter& json, const Line& line) {
    json.Object([&] {
        json.Key("positions").Value(line.positions);
        WriteKeys(json.Key("color"), line.color.keys, "color", &Gradient::Key::color);
        WriteKeys(json.Key("width"), line.width, "value", &Line::WidthKey::value);
        json.Key("mats").Value(line.mats);
    });
}

}  // namespace

Line::Line(const LineRenderer& renderer)
    : positions(renderer.Points().begin(), renderer.Points().end()),
      color{{{0, renderer.LineColor()}}},
      width{{0, renderer.Width()}},
      mats(renderer.Material().name) {}

void Line::Draw(const Template& linePrefab, Object& body) const {
    Object& copy = linePrefab.Instantiate();
    copy.SetParent(&body);
    auto& renderer = *copy.Get<LineRenderer>();
    renderer.SetPoints(positions);
    renderer.SetColor(color.At(0));
    if (!width.empty()) renderer.SetWidth(width.front().value);
    if (const auto material = LoadMaterial(PlainMaterialName(mats))) renderer.SetMaterial(*material);
    copy.Get<EdgeCollider2D>()->m_Points = ConvertArray(positions);
}

std::vector<Vec2> Line::ConvertArray(const std::vector<Vec3>& points) { return {points.begin(), points.end()}; }

SaveFile::SaveFile(const std::vector<Handle<LineRenderer>>& lineRenderers, const std::vector<std::string>& materials,
                   const std::optional<std::vector<int>>& objectNum) {
    for (const auto& renderer : lineRenderers) lines.emplace_back(*renderer);
    if (!materials.empty()) Log::Debug("{}SaveFile{}", materials.front(), materials.size());
    std::ranges::transform(materials, std::back_inserter(mats), PlainMaterialName);
    if (objectNum)
        std::copy_n(objectNum->begin(), std::min(objectNum->size(), mats.size()), std::back_inserter(objNum));
}

std::optional<SaveFile> SaveFile::Read(const Path& file, Counts counts) {
    SaveFile record;
    const bool found = ReadJsonFile(file, Limits::kMaxRecordBytes, [&](JsonValue root) {
        size_t points = 0;
        for (const JsonValue line : root["lines"].Items(Limits::kMaxRecordPoints)) {
            record.lines.push_back(ReadLine(line));
            points += record.lines.back().positions.size();
        }
        if (points > Limits::kMaxRecordPoints) throw BadData("it has too many points");
        for (const JsonValue name : root["mats"].Items()) record.mats.push_back(ReadMaterialName(name));
        for (const JsonValue count : root["objNum"].Items()) record.objNum.push_back(count.AsInt());

        const bool counted = counts == Counts::Required || !record.objNum.empty();
        if (record.mats.size() != record.lines.size() || (counted && record.objNum.size() != record.lines.size())) {
            throw BadData("its lists differ in length");
        }
        if (std::ranges::any_of(record.objNum, [](int count) { return count < 1; }))
            throw BadData("a figure has no copies");
    });
    if (found) return record;
    Log::Debug("No savefile with that name");
    return std::nullopt;
}

bool SaveFile::Write(const Path& file) const {
    JsonWriter json;
    json.Object([&] {
        json.Key("lines").Array([&] {
            for (const Line& line : lines) WriteLine(json, line);
        });
        json.Key("mats").Value(mats);
        json.Key("objNum").Value(objNum);
    });
    return Files::Write(file, json.Text());
}

void SaveFile::Draw(const Template& linePrefab, Object& body) const {
    for (const Line& line : lines) line.Draw(linePrefab, body);
}

}  // namespace Quorlin

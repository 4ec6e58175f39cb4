/*
 * Turns drawn lines into records, writes and reads these as JSON, and draws them again. A record
 * is made from live renderers or by Read, whose helpers throw BadData for content that breaks a
 * rule. Gradients and width curves are kept whole in the record, though a line is drawn with their
 * values at time 0 alone. Material names may carry a suffix after a space, which is cut off before
 * a material is loaded.
 */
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
    // Checks the part before the first space, since that part alone is used to load a material;
    // "Neon (Instance)" is checked as "Neon". The full name is returned, so anything that loads by
    // it must shorten it first. An empty name passes.
    if (!plain.empty() && !Files::IsPlainName(plain)) throw BadData("a material's name is a path");
    return name;
}

LineGradient ReadGradient(JsonValue json) {
    LineGradient gradient;
    if (!json.Has("colorKeys")) {
        // The earlier form: colours with their alpha, blended.
        for (const JsonValue key : json["keys"].Items()) {
            const Color color = key["color"].AsColor(Limits::kMaxColorChannel);
            const float time = key["time"].AsFloat();
            // The colour's own alpha stays in this list too, but At takes the alpha from
            // alphaKeys.
            gradient.colorKeys.push_back({color, time});
            gradient.alphaKeys.push_back({color.a, time});
        }
        return gradient;
    }
    for (const JsonValue key : json["colorKeys"].Items())
        gradient.colorKeys.push_back({key["color"].AsColor(Limits::kMaxColorChannel), key["time"].AsFloat()});
    for (const JsonValue key : json["alphaKeys"].Items())
        gradient.alphaKeys.push_back({key["alpha"].AsFloat(0, Limits::kMaxColorChannel), key["time"].AsFloat()});
    const int mode = json["mode"].AsInt();
    // Has to come before the cast, which would accept numbers that are no Mode.
    if (mode != 0 && mode != 1) throw BadData("a gradient has an unknown mode");
    gradient.mode = static_cast<LineGradient::Mode>(mode);
    return gradient;
}

WidthCurve ReadWidth(JsonValue json) {
    WidthCurve curve;
    for (const JsonValue key : json["keys"].Items()) {
        // The earlier form has no slopes: its lines are as wide from end to end.
        const auto slope = [&](std::string_view name) { return key.Has(name) ? key[name].AsFloat() : 0; };
        curve.keys.push_back({key["time"].AsFloat(), key["value"].AsFloat(0, Limits::kMaxLineWidth), slope("inTangent"),
                              slope("outTangent")});
    }
    return curve;
}

Line ReadLine(JsonValue json) {
    Line line;
    using namespace Limits;
    line.positions = json["positions"].AsPoints(kMaxCoordinate, kMaxRecordPoints);
    if (line.positions.empty()) throw BadData("a line has no points");
    line.color = ReadGradient(json["color"]);
    line.width = ReadWidth(json["width"]);
    // Draw uses the width at time 0 for the whole line, so a line that starts with no width could
    // not be seen.
    if (line.width.keys.empty() || line.width.At(0) <= 0) throw BadData("a line has no width");
    line.mats = ReadMaterialName(json["mats"]);
    return line;
}

/// Writes each key as an object of the members that `write` gives it.
template <class Key>
void WriteKeys(JsonWriter& json, const std::vector<Key>& keys, const std::function<void(const Key&)>& write) {
    json.Array([&] {
        for (const Key& key : keys) json.Object([&] { write(key); });
    });
}

// Writes the later form alone, so a record read in the earlier one changes form when it is saved.
// The member names must match those that ReadLine and its helpers look up.
void WriteLine(JsonWriter& json, const Line& line) {
    json.Object([&] {
        json.Key("positions").Value(line.positions);
        json.Key("color").Object([&] {
            // The key type is spelled out because it cannot be deduced from a lambda passed as a
            // std::function.
            WriteKeys<LineGradient::ColorKey>(json.Key("colorKeys"), line.color.colorKeys, [&](const auto& key) {
                json.Key("color").Value(key.color);
                json.Key("time").Value(key.time);
            });
            WriteKeys<LineGradient::AlphaKey>(json.Key("alphaKeys"), line.color.alphaKeys, [&](const auto& key) {
                json.Key("alpha").Value(key.alpha);
                json.Key("time").Value(key.time);
            });
            json.Key("mode").Value(static_cast<int>(line.color.mode));
        });
        json.Key("width").Object([&] {
            WriteKeys<WidthCurve::Key>(json.Key("keys"), line.width.keys, [&](const auto& key) {
                json.Key("time").Value(key.time);
                json.Key("value").Value(key.value);
                json.Key("inTangent").Value(key.inTangent);
                json.Key("outTangent").Value(key.outTangent);
            });
        });
        json.Key("mats").Value(line.mats);
    });
}

/// Where `time` falls among keys in order of time: the key after it, or the end.
template <class Key>
auto KeyAfter(const std::vector<Key>& keys, float time) {
    // The comparison is strict, so a key exactly at `time` counts as passed, and of several keys
    // at one time the last one holds.
    return std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
}

/// The value at `time` of keys in order of time, each with a `time` and a value that `of` gives: held before the first
/// key and after the last, and between two keys `mix`ed, or with `fixed` that of the later key.
template <class Key, class Of, class Mix>
auto Between(const std::vector<Key>& keys, float time, bool fixed, Of of, Mix mix) {
    // `keys` must not be empty, because front and back are read without a check; the callers see
    // to it.
    const auto next = KeyAfter(keys, time);
    if (next == keys.begin()) return of(keys.front());
    if (next == keys.end()) return of(keys.back());
    const Key& previous = *(next - 1);
    // With keys at 0.3 and 1, times below 0.3 give the first value and 0.3 itself already gives
    // the second.
    if (fixed) return of(*next);
    // The divisor is above zero, since `previous` is not later than `time` and `next` is. Between
    // keys at 0 and 0.5, a time of 0.125 gives 0.25.
    return mix(previous, *next, (time - previous.time) / (next->time - previous.time));
}

}  // namespace

LineGradient LineGradient::Of(Color color) {
    // Both ends, as a line made in one colour has them.
    return {{{color, 0}, {color, 1}}, {{color.a, 0}, {color.a, 1}}, Mode::Blend};
}

Color LineGradient::At(float time) const {
    const bool fixed = mode == Mode::Fixed;
    // Colour and alpha are worked out from separate lists, whose keys may lie at different times.
    // With no colour keys the result is white, and with no alpha keys it is opaque.
    Color color = kWhite;
    if (!colorKeys.empty()) {
        color = Between(
            colorKeys, time, fixed, [](const ColorKey& key) { return key.color; },
            [](const ColorKey& a, const ColorKey& b, float t) { return Mix(a.color, b.color, t); });
    }
    if (!alphaKeys.empty()) {
        color.a = Between(
            alphaKeys, time, fixed, [](const AlphaKey& key) { return key.alpha; },
            [](const AlphaKey& a, const AlphaKey& b, float t) { return a.alpha + (b.alpha - a.alpha) * t; });
    } else {
        color.a = 1;
    }
    return color;
}

WidthCurve WidthCurve::Of(float width) { return {{{0, width, 0, 0}, {1, width, 0, 0}}}; }

float WidthCurve::At(float time) const {
    if (keys.empty()) return 0;
    // Between two keys, the cubic with their values and slopes.
    const auto cubic = [](const Key& a, const Key& b, float t) {
        // Slopes are per unit of time while t runs from 0 to 1, so they are multiplied by the
        // span. With flat slopes and values 2 and 4, t = 0.25 gives 0.84375 * 2 + 0.15625 * 4 =
        // 2.3125, less than the 2.5 of a straight line.
        const float span = b.time - a.time, t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
               (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
    };
    return Between(
        keys, time, false, [](const Key& key) { return key.value; }, cubic);
}

// The renderer gives one colour and one width, so both are recorded as two equal keys at the ends.
Line::Line(const LineRenderer& renderer)
    : positions(renderer.Points().begin(), renderer.Points().end()),
      color(LineGradient::Of(renderer.LineColor())),
      width(WidthCurve::Of(renderer.Width())),
      mats(renderer.Material().name) {}

void Line::Draw(const Template& linePrefab, Object& body) const {
    Object& copy = linePrefab.Instantiate();
    copy.SetParent(&body);
    // The prefab must carry a LineRenderer and an EdgeCollider2D, as both are used without a
    // check.
    auto& renderer = *copy.Get<LineRenderer>();
    renderer.SetPoints(positions);
    // The renderer takes a single colour, so of a gradient with several colours just the first is
    // seen.
    renderer.SetColor(color.At(0));
    if (!width.keys.empty()) renderer.SetWidth(width.At(0));
    // If no material of that name loads, the copy keeps the prefab's own.
    if (const auto material = LoadMaterial(PlainMaterialName(mats))) renderer.SetMaterial(*material);
    copy.Get<EdgeCollider2D>()->m_Points = ConvertArray(positions);
}

// Drops z, as the collider lies in the plane.
std::vector<Vec2> Line::ConvertArray(const std::vector<Vec3>& points) { return {points.begin(), points.end()}; }

SaveFile::SaveFile(const std::vector<Handle<LineRenderer>>& lineRenderers, const std::vector<std::string>& materials,
                   const std::optional<std::vector<int>>& objectNum) {
    for (const auto& renderer : lineRenderers) lines.emplace_back(*renderer);
    if (!materials.empty()) Log::Debug("{}SaveFile{}", materials.front(), materials.size());
    std::ranges::transform(materials, std::back_inserter(mats), PlainMaterialName);
    // Takes no more counts than there are materials: five counts with three materials give three.
    // Without `objectNum` the list stays empty, which Read accepts unless counts are required.
    if (objectNum)
        std::copy_n(objectNum->begin(), std::min(objectNum->size(), mats.size()), std::back_inserter(objNum));
}

std::optional<SaveFile> SaveFile::Read(const Path& file, Counts counts) {
    SaveFile record;
    const bool found = ReadJsonFile(file, Limits::kMaxRecordBytes, [&](JsonValue root) {
        size_t points = 0;
        // Each line has at least one point, so a record with more lines than the limit on points
        // could not be valid anyway.
        for (const JsonValue line : root["lines"].Items(Limits::kMaxRecordPoints)) {
            record.lines.push_back(ReadLine(line));
            // ReadLine limits the points of one line; this sum limits those of the whole record.
            points += record.lines.back().positions.size();
        }
        if (points > Limits::kMaxRecordPoints) throw BadData("it has too many points");
        for (const JsonValue name : root["mats"].Items()) record.mats.push_back(ReadMaterialName(name));
        for (const JsonValue count : root["objNum"].Items()) record.objNum.push_back(count.AsInt());

        // An empty list of counts passes unless the caller requires them, but a list that is there
        // must match the lines one to one. Three lines with two counts are refused either way.
        const bool counted = counts == Counts::Required || !record.objNum.empty();
        if (record.mats.size() != record.lines.size() || (counted && record.objNum.size() != record.lines.size())) {
            throw BadData("its lists differ in length");
        }
        if (std::ranges::any_of(record.objNum, [](int count) { return count < 1; }))
            throw BadData("a figure has no copies");
    });
    // The record is filled step by step, so it is handed out only once the read has succeeded.
    if (found) return record;
    Log::Debug("No savefile with that name");
    return std::nullopt;
}

bool SaveFile::Write(const Path& file) const { return Files::Write(file, Text()); }

std::string SaveFile::Text() const {
    JsonWriter json;
    json.Object([&] {
        json.Key("lines").Array([&] {
            for (const Line& line : lines) WriteLine(json, line);
        });
        json.Key("mats").Value(mats);
        json.Key("objNum").Value(objNum);
    });
    // Copied out because the writer ends with this function.
    return std::string(json.Text());
}

void SaveFile::Draw(const Template& linePrefab, Object& body) const {
    // Each line is drawn once with its own material name; `mats` and `objNum` play no part here.
    for (const Line& line : lines) line.Draw(linePrefab, body);
}

}  // namespace Quorlin

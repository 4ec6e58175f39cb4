#pragma once

#include <optional>

#include "engine/core/template.h"
#include "engine/render/stroke.h"
#include "engine/storage/files.h"

namespace Quorlin {

/// A line's colours from end to end: colour keys and alpha keys, each with its time from 0 to 1, in order of time.
struct LineGradient {
    enum class Mode { Blend = 0, Fixed = 1 };
    struct ColorKey {
        Color color;  ///< Its alpha is not used.
        float time = 0;
        bool operator==(const ColorKey&) const = default;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
        bool operator==(const AlphaKey&) const = default;
    };

    /// The same colour everywhere.
    static LineGradient Of(Color color);
    /// Blended between keys, or with `Mode::Fixed` the colour of the next key; white without keys.
    Color At(float time) const;

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
    Mode mode = Mode::Blend;
    bool operator==(const LineGradient&) const = default;
};

/// A line's width from end to end: keys in order of time, with the slopes at which the curve enters and leaves them.
struct WidthCurve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
        bool operator==(const Key&) const = default;
    };

    static WidthCurve Of(float width);
    /// A cubic between keys; before the first key and after the last, the value of that key; 0 without keys.
    float At(float time) const;

    std::vector<Key> keys;
    bool operator==(const WidthCurve&) const = default;
};

/// The stored form of one line renderer.
struct Line {
    Line() = default;
    explicit Line(const LineRenderer& renderer);

    /// Makes the line again from `linePrefab`, which has a line renderer and an edge collider: at the world's origin,
    /// as the last child of `body`. A material that the app does not have leaves the template's.
    void Draw(const Template& linePrefab, Object& body) const;

    static std::vector<Vec2> ConvertArray(const std::vector<Vec3>& points);

    std::vector<Vec3> positions;  ///< In the renderer's own space.
    /// A renderer has one colour and one width from end to end, which it takes from the start of these.
    LineGradient color;
    WidthCurve width;
    std::string mats;  ///< The material's whole name.

    bool operator==(const Line&) const = default;
};

/// A drawing made of lines, as the car design and the Vozizovi pages store it.
struct SaveFile {
    enum class Counts { Unused, Required };

    SaveFile() = default;
    /// `materials` holds each renderer's material name, and `objectNum`, if given, at least as many counts.
    SaveFile(const std::vector<Handle<LineRenderer>>& lineRenderers, const std::vector<std::string>& materials,
             const std::optional<std::vector<int>>& objectNum = std::nullopt);

    /// None when there is no such file, or when it was damaged and has been set aside. In what is returned every line
    /// has a point and an entry in `mats`; with `Counts::Required` it also has a count of 1 or more.
    static std::optional<SaveFile> Read(const Path& file, Counts counts = Counts::Unused);
    /// When this fails, which is logged, the earlier file stays.
    bool Write(const Path& file) const;
    /// The compact JSON that `Write` writes.
    std::string Text() const;

    /// See `Line::Draw`.
    void Draw(const Template& linePrefab, Object& body) const;

    std::vector<Line> lines;
    std::vector<std::string> mats;  ///< Each line's material name, up to its first blank.
    std::vector<int> objNum;        ///< Each figure's number of copies; empty for a car.

    bool operator==(const SaveFile&) const = default;
};

}  // namespace Quorlin

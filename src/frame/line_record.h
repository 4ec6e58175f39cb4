#pragma once

#include <optional>

#include "engine/core/template.h"
#include "engine/render/stroke.h"
#include "engine/storage/files.h"

namespace Quorlin {

/// The stored form of one line renderer.
struct Line {
    struct WidthKey {
        float time = 0;
        float value = 0;
        bool operator==(const WidthKey&) const = default;
    };

    Line() = default;
    explicit Line(const LineRenderer& renderer);

    /// Makes the line again from `linePrefab`, which has a line renderer and an edge collider: at the world's origin,
    /// as the last child of `body`. A material that the app does not have leaves the template's.
    void Draw(const Template& linePrefab, Object& body) const;

    static std::vector<Vec2> ConvertArray(const std::vector<Vec3>& points);

    std::vector<Vec3> positions;  ///< In the renderer's own space.
    /// A line has one colour and one width from end to end, so these two are written with a single key.
    Gradient color;
    std::vector<WidthKey> width;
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

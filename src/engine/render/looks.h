#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Quorlin {

/// World things are drawn by sorting layer, then by sorting order, then from high z to low, then in the tree's order.
enum class SortingLayer {
    Background,
    Default,
    /// Strokes that mostly lie still. The renderer keeps them in a texture, so their number costs nothing.
    Page,
    Foreground,
    Effects,
};

struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    auto operator<=>(const Sorting&) const = default;
};

/// A rounded rectangle or circle with an edge that can glow. Lengths are in the units of the object that shows it.
struct ShapeStyle {
    static constexpr float kRound = 1e6f;

    Color fill = kClear;
    Color edge = kClear;
    float edgeWidth = 0;
    float radius = 0;           ///< Of the corners; `kRound` makes a circle or pill.
    float glow = 0;             ///< How far the edge's light reaches.
    Color bottomTint = kWhite;  ///< The fill is multiplied by this towards the bottom.

    bool operator==(const ShapeStyle&) const = default;
};

enum class TextAlign { Left, Center, Right };

/// How a trail or line looks: a neon tube with a white-hot core and a halo.
struct StrokeMaterial {
    enum class Coloring {
        Outline,  ///< From `outlineColor` alone.
        Ramp,     ///< `ramp`, over and over along the stroke.
        Line,     ///< The stroke's own colour.
    };
    enum class Pattern { Solid, Dots, Wave };

    std::string name = {};
    Coloring coloring = Coloring::Line;
    Color outlineColor = kWhite;  ///< Linear light, which may exceed 1.
    Gradient ramp = {};
    float rampLength = 15;  ///< In stroke widths, like the next two.
    Pattern pattern = Pattern::Solid;
    float period = 1.5f;     ///< From dot to dot, or from crest to crest.
    float amplitude = 0.6f;  ///< Of a wave.
    /// Radii as fractions of the stroke's width.
    float core = 0.09f, tube = 0.22f, halo = 0.9f;
    /// Whether the tube hides strokes of a lower sorting order. Pure light is quicker to draw.
    bool covers = true;
};

}  // namespace Quorlin

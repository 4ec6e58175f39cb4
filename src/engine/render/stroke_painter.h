#pragma once

#include "engine/render/draw_list.h"

namespace Quorlin {

/// How the space that strokes are listed in falls on a surface.
struct StrokeView {
    Mat4 toPixels{1};
    float pixelsPerUnit = 1;  ///< For widths; in perspective, at depth 1.
};

/// Draws strokes as neon tubes.
///
/// Each segment is a capsule whose brightness falls with the distance from its axis, and capsules combine by taking
/// the brighter value. That is the same as measuring the distance to the whole stroke, so there are no beads or seams
/// however it bends. Before that, the tubes of a sorting order wipe out what lies under them.
class StrokePainter {
public:
    StrokePainter();

    /// Touches only the pixels of `area`.
    void Paint(const gl::Surface& surface, const StrokeView& view, const StrokeSpans& strokes, const Rect& area);
    void Paint(const gl::Surface& surface, const StrokeView& view, std::span<const StrokeDraw> strokes,
               const Rect& area) {
        Paint(surface, view, StrokeSpans{strokes, {}}, area);
    }

    /// How far a stroke's light reaches from its points, in world units.
    static float Reach(const Stroke& stroke);

private:
    /// A point of the tube's axis.
    struct Node {
        Vec3 position;
        Vec4 color;
    };
    struct Segment {
        Vec2 from, to, direction;
        Vec2 widths;  ///< In pixels, at both ends.
        Vec4 fromColor, toColor;
        bool joinsPrevious;
    };
    void Trace(const Stroke& stroke);
    void Thin(float pixelsPerUnit);
    void Project(const StrokeDraw& draw, const StrokeView& view, const Rect& area);
    void AddQuads(const StrokeMaterial& material);

    gl::Program m_Wipe;
    gl::Program m_Light;
    std::vector<Node> m_Nodes;
    std::vector<Segment> m_Segments;
    std::vector<Vec4> m_WipeVertices;
    std::vector<Vec4> m_LightVertices;
};

}  // namespace Quorlin

#pragma once

#include "engine/render/draw_list.h"

namespace Quorlin {

/// Whether `quad`'s sides run along the axes, its left side first.
bool IsUpright(const QuadDraw& quad);

/// Draws pictures and shapes, collecting neighbours that can go to the graphics device together.
class QuadPainter {
public:
    QuadPainter();

    void Paint(const gl::Surface& surface, const QuadDraw& quad);
    /// Whether the part of `quad` within a rectangle can be painted by itself: an upright picture or colour can.
    bool PaintsParts(const QuadDraw& quad) const;
    /// Paints the part of such a quad that lies within `part`, in the surface's pixels, as the whole quad would.
    void Paint(const gl::Surface& surface, const QuadDraw& quad, const Rect& part);
    /// Must follow the last `Paint`, and come before any other drawing.
    void Flush(const gl::Surface& surface);

private:
    const gl::Program& ProgramFor(const QuadDraw& quad) const;
    /// Paints the share of `quad` between the fractions `share` of its width and height.
    void Add(const gl::Surface& surface, const QuadDraw& quad, const Rect& share);

    gl::Program m_Textured;
    gl::Program m_Flat;
    gl::Program m_Shaped;
    QuadDraw m_First;
    std::vector<Vec4> m_Vertices;
    /// Whether every quad of the batch is a plain opaque colour, which needs no blending.
    bool m_Opaque = true;
};

}  // namespace Quorlin

#pragma once

#include "engine/render/draw_list.h"

namespace Quorlin {

/// Draws pictures and shapes, collecting neighbours that can go to the graphics device together.
class QuadPainter {
public:
    QuadPainter();

    void Paint(const gl::Surface& surface, const QuadDraw& quad);
    /// Must follow the last `Paint`, and come before any other drawing.
    void Flush(const gl::Surface& surface);

private:
    const gl::Program& ProgramFor(const QuadDraw& quad) const;

    gl::Program m_Textured;
    gl::Program m_Flat;
    gl::Program m_Shaped;
    QuadDraw m_First;
    std::vector<Vec4> m_Vertices;
};

}  // namespace Quorlin

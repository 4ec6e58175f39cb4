#pragma once

#include "engine/render/stroke_painter.h"

namespace Quorlin {

/// The page's strokes, kept in a texture that is brought up to date with as little painting as possible.
///
/// A group is the strokes of one sorting order. Behind the finished picture trail two checkpoints: one without the
/// topmost group, from which the patches around a moving finger are repainted, and one some groups further back, so
/// that undo does not start from nothing.
class PageCache {
public:
    PageCache(Size size, const StrokeView& view) : m_Size(size), m_View(view) {}

    const gl::Texture& Update(StrokePainter& painter, const PageStrokes& strokes);

    /// Does a little of the work of a first `Update`; true once that would be quick.
    bool Prepare(StrokePainter& painter, const PageStrokes& strokes);

    const StrokeView& View() const { return m_View; }
    Rect Bounds() const { return {{0, 0}, m_Size}; }

private:
    /// A picture of the first `count` strokes.
    struct Checkpoint {
        std::unique_ptr<gl::Target> target;
        size_t count = 0;
    };
    /// Forgets what no longer holds. Returns the patches to repaint when the topmost group has only grown.
    std::vector<Rect> Compare(const PageStrokes& strokes);
    /// Paints the checkpoint on up to the first `end` strokes.
    void Advance(StrokePainter& painter, Checkpoint& checkpoint, const Checkpoint* earlier, const PageStrokes& strokes,
                 size_t end);
    void Restore(Checkpoint& checkpoint, const Checkpoint* earlier, const Rect& area);

    Size m_Size;
    StrokeView m_View;
    PageStrokes m_Known;
    Checkpoint m_Deep;
    Checkpoint m_Base;
    Checkpoint m_Front;
};

}  // namespace Quorlin

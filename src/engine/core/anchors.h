#pragma once

#include "engine/core/math.h"

namespace Quorlin {

/// Points of a rectangle, as fractions of it.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Where a UI object's rectangle lies in its parent's, in logical pixels with y up.
struct Anchors {
    Vec2 min = Anchor::kCenter;  ///< The part of the parent that the rectangle follows.
    Vec2 max = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;  ///< The point of the rectangle that is placed, and about which it scales and turns.
    Vec2 position{0, 0};           ///< The anchored position: of the pivot, from the anchors.
    Vec2 size{0, 0};               ///< Added to the size of the anchors' part of the parent.

    /// A fixed size, with its centre `offset` from a point of the parent.
    static Anchors At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, Anchor::kCenter, offset, size}; }
    static Anchors Centered(Vec2 size) { return At(Anchor::kCenter, {0, 0}, size); }
    /// A fixed size, tucked inside the parent at one of its corners or edges.
    static Anchors Corner(Vec2 anchor, Vec2 size) { return {anchor, anchor, anchor, {0, 0}, size}; }
    /// The whole parent, less a margin.
    static Anchors Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static Anchors Fill(float left, float bottom, float right, float top) {
        return {{0, 0},
                {1, 1},
                Anchor::kCenter,
                Vec2{left - right, bottom - top} / 2.0f,
                -Vec2{left + right, bottom + top}};
    }
    /// A band across the parent, `gap` from its top or bottom edge and `margin` from its sides.
    static Anchors Top(float height, float gap = 0, float margin = 0) {
        return {{0, 1}, {1, 1}, Anchor::kTop, {0, -gap}, {-2 * margin, height}};
    }
    static Anchors Bottom(float height, float gap = 0, float margin = 0) {
        return {{0, 0}, {1, 0}, Anchor::kBottom, {0, gap}, {-2 * margin, height}};
    }

    /// The upper right corner's offset from `max`; setting it leaves the opposite corner where it is.
    Vec2 OffsetMax() const { return position + size * (1.0f - pivot); }
    void SetOffsetMax(Vec2 offset) {
        const Vec2 growth = offset - OffsetMax();
        size += growth;
        position += growth * pivot;
    }
};

}  // namespace Quorlin

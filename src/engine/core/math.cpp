/*
 * Merges rectangles to save on their number, and carries points, rectangles and rotations through
 * transforms. Merging is greedy, taking the cheapest pair each time, with a simpler pass first
 * when there are very many.
 */
#include "engine/core/math.h"

#include <tuple>

namespace Quorlin {
namespace {

/// Joins each two that overlap.
void JoinOverlapping(std::vector<Rect>& rects) {
    // Starts over until a pass joins nothing, since a rectangle that grew may now overlap one
    // already passed.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (!rects[i].Overlaps(rects[j])) continue;
                rects[i].Include(rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                // The loop's step makes this `i + 1`, so the grown rectangle meets all later ones
                // again.
                j = i;
            }
        }
    }
}

}  // namespace

std::vector<Rect> Merged(std::vector<Rect> rects, size_t most, float joinCost) {
    if (rects.size() > 4 * most) JoinOverlapping(rects);
    while (rects.size() > 1) {
        size_t bestI = 0, bestJ = 1;
        float least = std::numeric_limits<float>::max();
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const float added = AddedByJoining(rects[i], rects[j]);
                if (added < least) std::tie(least, bestI, bestJ) = std::tuple(added, i, j);
            }
        }
        // Two unit squares touching at a corner add 4 - 1 - 1 = 2, so at a `joinCost` of 0 they
        // stay apart unless there are more than `most`.
        if (least > joinCost && rects.size() <= most) break;
        rects[bestI].Include(rects[bestJ]);
        // `bestJ` is always the larger index, so erasing it leaves `bestI` in place.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    return rects;
}

Rect Apply(const Mat4& matrix, const Rect& rect) {
    Rect bounds;
    if (rect.IsEmpty()) return bounds;
    // Takes all four corners, as a rotation can make any of them the outermost.
    for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
        bounds.Include(Apply(matrix, corner));
    }
    return bounds;
}

Mat4 Inverse2D(const Mat4& matrix) {
    const glm::mat2 linear = glm::inverse(glm::mat2(matrix));
    Mat4 inverse(linear);
    // Undoes the move after the linear part: scaling by 2 and moving by 6 inverts to halving and
    // moving by -3.
    inverse[3] = Vec4(-(linear * Vec2(matrix[3])), 0, 1);
    return inverse;
}

Mat4 ScaleAndMove(Vec2 scale, Vec2 offset) {
    Mat4 matrix(1);
    matrix[0].x = scale.x;
    matrix[1].y = scale.y;
    matrix[3] = Vec4(offset, 0, 1);
    return matrix;
}

Vec2 Rotated(Vec2 point, float degrees, Vec2 pivot) {
    const Vec2 turn = Direction(degrees);
    const Vec2 arm = point - pivot;
    return pivot + Vec2{arm.x * turn.x - arm.y * turn.y, arm.x * turn.y + arm.y * turn.x};
}

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) *
           glm::angleAxis(angles.z, Vec3{0, 0, 1});
}

Vec3 EulerAnglesOf(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine slightly past 1, where `asin` would give NaN. The elements read
    // match the order in which `Euler` multiplies.
    return glm::degrees(
        Vec3{std::asin(std::clamp(-m[2].y, -1.0f, 1.0f)), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)});
}

}  // namespace Quorlin

#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <numbers>
#include <vector>

namespace Quorlin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An upright rectangle. The default one is empty and takes the shape of whatever it is made to include.
struct Rect {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Extent() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }

    /// Edges count as inside.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Contains(const Rect& other) const { return other.IsEmpty() || (Contains(other.min) && Contains(other.max)); }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float margin) const { return IsEmpty() ? *this : Rect{min - margin, max + margin}; }
    float Area() const { return IsEmpty() ? 0 : Width() * Height(); }
    void Include(Vec2 p) { Include(Rect{p, p}); }
    void Include(const Rect& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// The smallest rectangle that holds both.
inline Rect Joined(Rect a, const Rect& b) {
    a.Include(b);
    return a;
}

/// What covering `a` and `b` with one rectangle adds to covering them apart; less than nothing when they overlap
/// enough.
inline float AddedByJoining(const Rect& a, const Rect& b) { return Joined(a, b).Area() - a.Area() - b.Area(); }

/// Fewer rectangles that cover `rects`: the two whose join adds least are joined while that adds no more than
/// `joinCost`, or while there are more than `most`. `joinCost` is what a rectangle of its own costs, counted in the
/// area that would cost as much. Rectangles that only touch, such as those along a ring, stay apart at no cost, unless
/// there are so many that weighing every pair would cost more than it saves: then those that overlap are joined first.
std::vector<Rect> Merged(std::vector<Rect> rects, size_t most, float joinCost = 0);

inline Vec3 Apply(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
inline Vec2 Apply(const Mat4& matrix, Vec2 point) { return Vec2(matrix * Vec4(point, 0, 1)); }

/// The upright bounds of a transformed rectangle.
Rect Apply(const Mat4& matrix, const Rect& rect);

/// The inverse of what `matrix` does in the x-y plane. A matrix that flattens the plane gives non-finite numbers,
/// which no rectangle contains.
Mat4 Inverse2D(const Mat4& matrix);

/// Scales, then moves, in the x-y plane.
Mat4 ScaleAndMove(Vec2 scale, Vec2 offset);

/// The unit vector `degrees` counter-clockwise from the x axis.
inline Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

/// Turns `point` counter-clockwise about `pivot`.
Vec2 Rotated(Vec2 point, float degrees, Vec2 pivot = {0, 0});

/// The rotation by these angles in degrees: about z first, then x, then y.
Quat Euler(Vec3 degrees);
Vec3 EulerAnglesOf(Quat rotation);

}  // namespace Quorlin

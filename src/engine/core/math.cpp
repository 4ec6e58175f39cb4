#include "engine/core/math.h"

namespace Quorlin {

Rect Apply(const Mat4& matrix, const Rect& rect) {
    Rect bounds;
    if (rect.IsEmpty()) return bounds;
    for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
        bounds.Include(Apply(matrix, corner));
    }
    return bounds;
}

Mat4 Inverse2D(const Mat4& matrix) {
    const glm::mat2 linear = glm::inverse(glm::mat2(matrix));
    Mat4 inverse(linear);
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
    return glm::degrees(
        Vec3{std::asin(std::clamp(-m[2].y, -1.0f, 1.0f)), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)});
}

}  // namespace Quorlin

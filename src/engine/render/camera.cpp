/*
 * Converts between world units and pixels for a camera that looks along its object's z axis. Both
 * kinds of projection rest on the same pixels per unit, and differ only in how depth enters.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"

namespace Quorlin {

void Camera::Awake() {
    if (Owner().m_Tag == kMainTag) s_Main = *this;
    m_HomeView = Rect::Around(Owner().Position(), Screen::Bounds().max / PixelsPerUnit(Screen::Height()));
}

float Camera::HalfHeight() const {
    // An orthographic size of 5 in a picture 1000 pixels high gives 1000 / 2 / 5 = 100 pixels per
    // unit.
    return IsPerspective() ? std::tan(glm::radians(m_FieldOfView) / 2) : m_OrthographicSize;
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float depth) const {
    const Vec2 offset = (screen - Screen::Bounds().Center()) / PixelsPerUnit(Screen::Height());
    return Owner().Position() + Owner().WorldRotation() * Vec3(offset * (IsPerspective() ? depth : 1), depth);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec4 projected = WorldToPixels(Screen::Bounds().max) * Vec4(world, 1);
    return {Vec2(projected) / projected.w, projected.z};
}

Mat4 Camera::WorldToPixels(Vec2 size) const {
    Mat4 projection = ScaleAndMove(Vec2(PixelsPerUnit(size.y)), size / 2.0f);
    if (IsPerspective()) {
        // These columns make w the depth: x becomes scale * x + z * width / 2, and the division by
        // w leaves the middle of the picture where it was.
        projection[2] = Vec4(size / 2.0f, 1, 1);
        projection[3] = Vec4(0);
    }
    return projection * glm::mat4_cast(glm::inverse(Owner().WorldRotation())) *
           glm::translate(Mat4(1), -Owner().Position());
}

void Camera::CopyFrom(const Camera& other) {
    m_OrthographicSize = other.m_OrthographicSize;
    m_FieldOfView = other.m_FieldOfView;
    m_Background = other.m_Background;
    m_CullingMask = other.m_CullingMask;
    m_PageCarrier = other.m_PageCarrier;
    m_HomeView = other.m_HomeView;
    Owner().SetPosition(other.Owner().Position());
    Owner().SetWorldRotation(other.Owner().WorldRotation());
}

}  // namespace Quorlin

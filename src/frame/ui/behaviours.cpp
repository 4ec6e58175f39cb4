/*
 * Small components that each do one job: two turn their object on every update, and the others
 * render a camera's view, line an object up with a piece of interface, or copy a trail into a
 * line.
 */
#include "frame/ui/behaviours.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace Quorlin {

void Rotate::Update() {
    constexpr float kDegreesPerSecond = 100;
    // Scaled by the frame's time, so the speed does not depend on the frame rate: 0.02 seconds add
    // 2 degrees.
    angle.y += kDegreesPerSecond * Time::Delta();
    Owner().SetWorldRotation(Euler(angle));
}

void Rotation::Update() {
    constexpr float kDegreesPerSecond = 10;
    // The axis is normalized because `angleAxis` expects a unit vector.
    Owner().m_Rotation *= glm::angleAxis(glm::radians(kDegreesPerSecond * Time::Delta()), glm::normalize(Vec3(1)));
}

void ViewRenderManager::Start() {
    if (matchMainCameraBG) TargetCam->m_Background = Camera::Main().m_Background;
    if (!matchScreenSize) return;
    width = static_cast<int>(Screen::Width());
    height = static_cast<int>(Screen::Height());
}

Sprite ViewRenderManager::GetRenderedView() const {
    return Picture::FromBitmap(OutputName, Renderer::Render(*TargetCam, {width, height}));
}

void WorldUIFixer::Start() {
    // Only x follows the interface; y and z become 0.
    Owner().SetPosition(Vec3{Camera::Main().ScreenToWorld(PositionRectRef->Position()).x, 0, 0});
    if (DisableAfterFix) Owner().SetActive(false);
}

LineRenderer& ConvertToLineRenderer::CreateLineRenderer() const {
    auto& line = World::Root().AddChild("Line", m_TrailReference->Owner().Position()).Add<LineRenderer>();
    const auto points = m_TrailReference->Points();
    // Reversed, so the line starts at the trail's last point.
    line.SetPoints({points.rbegin(), points.rend()});
    line.SetMaterial(m_TrailReference->Material());
    return line;
}

}  // namespace Quorlin

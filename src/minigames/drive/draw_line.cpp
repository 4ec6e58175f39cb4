/*
 * Turns the finger's moves into lines that hang on the vehicle's body. Update takes the touch to a
 * world point, ignores it beside a body, starts a line when the finger goes down and extends it as
 * the finger moves. A line holds its points twice, in its renderer and its edge collider, so both
 * must grow together in AddPoint.
 */
#include "minigames/drive/draw_line.h"

#include "common/widgets.h"
#include "frame/kit/shake.h"
#include "frame/ui/zoom.h"
#include "minigames/drive/car_design_scene_handler.h"

namespace Quorlin {
namespace {

constexpr float kShortestMove = 0.1f;

bool IsOnBody(Vec2 point) {
    return std::ranges::any_of(Collider2D::AllAt(point), [](const Collider2D* hit) {
        return hit->Owner().m_Name == DrawLine::kCarBody || hit->Owner().m_Name == DrawLine::kBikeBody;
    });
}

}  // namespace

void DrawLine::Awake() {
    staticLinePrefab = linePrefab;
    ShowZoomState(false);
}

void DrawLine::Update() {
    // A vehicle that was zoomed in on reaches under the tool bars.
    if (Owner().Get<Quorlin::Zoom>()->IsEnabled() || !Input::PointerHeld() || EventSystem::IsPointerOver({Layer::UI}))
        return;
    const Vec2 point = Camera::Main().ScreenToWorld(Input::PointerPosition());
    if (!IsOnBody(point)) return;
    if (Input::PointerWentDown()) CreateLine(point);
    // Short moves are skipped, so a resting finger piles up no points. In the frame that creates a
    // line the distance is 0.
    if (currentLine && glm::distance(point, currentLine->Get<EdgeCollider2D>()->m_Points.back()) > kShortestMove)
        AddPoint(point);
}

void DrawLine::CreateLine(Vec2 point) {
    currentLine = linePrefab.Instantiate();
    currentLine->SetParent(&Owner());
    auto& renderer = *currentLine->Get<LineRenderer>();
    renderer.SetMaterial(LineMaterial);
    renderer.SetWidth(LineWidth);
    // Needs the parent set above. A newer line has a higher index and lies over the older ones.
    renderer.m_Sorting.order = currentLine->SiblingIndex();
    // Added twice, so that even a tap leaves a line and an edge with two ends.
    AddPoint(point);
    AddPoint(point);
    CarDesignSceneHandler::instance->ButtonStatus(true);
}

void DrawLine::AddPoint(Vec2 point) {
    currentLine->Get<LineRenderer>()->AddPoint({point, 0});
    currentLine->Get<EdgeCollider2D>()->m_Points.push_back(point);
}

void DrawLine::Zoom() {
    if (!Owner().IsActive()) return;
    auto& zoom = *Owner().Get<Quorlin::Zoom>();
    zoom.SetEnabled(!zoom.IsEnabled());
    kit::Shake(*this, *m_ZoomButton);
    ShowZoomState(zoom.IsEnabled());
    Input::SetMultiTouch(zoom.IsEnabled());
}

void DrawLine::ShowZoomState(bool zooming) const { kit::SetAlpha(*m_ZoomButton, zooming ? 1 : 0.5f); }

}  // namespace Quorlin

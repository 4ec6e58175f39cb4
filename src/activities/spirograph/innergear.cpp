/*
 * Turns the finger's sweep round the ring into the gear's travel and spin, and records where the
 * pen goes. A press only arms the gear; once the held finger has moved far enough, a line starts.
 * From then on Update passes the finger to Roll, which spins the gear, stores its new bearing and
 * adds a point, and Update then places the gear. Leaving the gear pauses the line, and coming back
 * resumes it.
 */
#include "activities/spirograph/innergear.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "frame/brushes.h"

namespace Quorlin {

namespace {

constexpr float kTurn = 2 * kPi;
// Steps or distances below this are skipped, which also keeps the divisor in GetangularVelocity
// away from zero.
constexpr float kSamePlace = 1e-5f;

}  // namespace

void Innergear::Start() {
    SetInnerRadius(innerRadiusSlider->Value());
    SetOuterRadius(outerRadiusSlider->Value());
    SetPercentage(percentageSlider->Value());
    clearButtonStatus();
}

void Innergear::SetInnerRadius(float value) {
    innerRadius = value;
    Owner().m_Scale = {Vec2(value / kUnscaledRadius), 0};
}

void Innergear::SetOuterRadius(float value) {
    outerRadius = value;
    og->ChangeSizeOutter(value);
}

// A name that cannot be loaded leaves the present material in place.
void Innergear::ChangeMaterial(const std::string& name) { LineMaterial = LoadMaterial(name).value_or(LineMaterial); }

void Innergear::OnPointerDown(const PointerEvent&) {
    isMouseDown = true;
    mouseStartPos = PointerInWorld();
}

void Innergear::OnPointerHeld(const PointerEvent&) {
    constexpr float kShortestDrag = 0.1f;
    if (glm::distance(PointerInWorld(), mouseStartPos) <= kShortestDrag) return;
    // Clearing the flag as it is read gives one line for each press. Later calls can only resume
    // that line, once the finger is back on the gear and has moved the same distance again.
    if (std::exchange(isMouseDown, false)) {
        StartLine();
    } else if (isMouseEnter) {
        isDragging = true;
    }
}

void Innergear::OnPointerEnter(const PointerEvent&) {
    isMouseEnter = true;
    mouseStartPos = PointerInWorld();
}

void Innergear::OnPointerExit(const PointerEvent&) {
    Log::Debug("OnMouseExit");
    isDragging = isMouseEnter = false;
    exitPoint = PointerInWorld();
}

void Innergear::StartLine() {
    // The third line gets order 3 and the gear 4, so newer lines cover older ones.
    const int orderNum = AllLines->ChildCount() + 1;
    lr = linePrefab.Instantiate({0, 0, orderNum}, AllLines.Get()).Get<LineRenderer>();
    lr->SetMaterial(LineMaterial);
    lr->m_Sorting.order = orderNum;
    Owner().Get<SpriteRenderer>()->m_Sorting.order = orderNum + 1;
    // A place left over from an earlier drag must not become the first step of this line.
    exitPoint.reset();
    isDragging = true;
    clearButtonStatus();
}

void Innergear::Update() {
    const Vec2 center = og->Owner().Position();
    // After a pause the first step goes to where the finger left the gear, and the next ones
    // follow the finger itself.
    if (isDragging && lr && Input::PointerHeld())
        Roll(std::exchange(exitPoint, std::nullopt).value_or(PointerInWorld()), center);
    pobject->SetLocalPosition({percentage, 0, 0});
    // Done on every frame, dragging or not, so that the gear also follows the ring and the
    // sliders. With radii 4 and 1.5 its centre lies 2.5 from the ring's, and it touches the ring
    // from within.
    Owner().SetPosition(Vec3(center + Direction(glm::degrees(angle)) * (outerRadius - innerRadius), 0));
}

void Innergear::Roll(Vec2 finger, Vec2 center) {
    if (glm::distance(finger, prevD2) < kSamePlace || glm::distance(finger, center) < kSamePlace) return;
    const float bearing = std::atan2(finger.y - center.y, finger.x - center.x);
    const float inputAngle = bearing < 0 ? bearing + kTurn : bearing;
    // A finger that moves straight in or out covers distance without sweeping, and must not spin
    // the gear.
    if (inputAngle == angle) return;

    // The gear spins against its travel. That goes the short way round, or the line would kink at every full turn.
    const float travel = std::remainder(inputAngle - angle, kTurn);
    // From 6.2 to 0.1 the travel is about 0.18, not -6.1, so the gear turns by a negative angle.
    Owner().Rotate(-std::copysign(GetangularVelocity(finger, center), travel));
    angle = inputAngle;
    prevD2 = finger;
    lr->AddPoint({Vec2(pobject->Position()), lr->m_Sorting.order});
}

float Innergear::GetangularVelocity(Vec2 finger, Vec2 center) const {
    // Distance over radius is about the angle swept in radians: a step of 0.1 at 2.5 from the
    // centre is 0.04, or about 7.6 degrees of spin at 191 a radian.
    return angularspeed * glm::distance(finger, prevD2) / glm::distance(finger, center);
}

void Innergear::Undo() {
    // Removed at once, so that the count read by clearButtonStatus no longer includes it.
    if (AllLines->ChildCount() > 0) AllLines->Child(AllLines->ChildCount() - 1).DestroyNow();
    clearButtonStatus();
}

void Innergear::DeleteAll() {
    AllLines->DestroyChildren();
    m_Buttons.Enable(false);
}

}  // namespace Quorlin

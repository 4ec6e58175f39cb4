/*
 * Turns pointer events into the state of buttons, toggles and sliders. Toggles and sliders raise
 * their event only when the value really changes, and their visible parts are set from that state
 * just before drawing.
 */
#include "engine/ui/controls.h"

#include "engine/render/draw_list.h"

namespace Quorlin {

void Button::OnPointerDown(const PointerEvent&) {
    if (m_Interactable && m_Fingers++ == 0) m_OnPress.Raise();
}

void Button::OnPointerUp(const PointerEvent&) {
    // A button made non-interactable while held still gets its release; a finger that was never
    // counted is ignored.
    if (m_Fingers > 0 && --m_Fingers == 0) m_OnRelease.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (m_Interactable) m_OnClick.Raise();
}

void Button::OnDisable() {
    if (std::exchange(m_Fingers, 0) > 0) m_OnRelease.Raise();
}

void Button::PrepareDraw(DrawScope& scope) const {
    constexpr float kDisabledAlpha = 0.5f, kPressedScale = 0.94f;
    if (!m_ShowsState) return;
    if (!m_Interactable) scope.alpha *= kDisabledAlpha;
    // The shift of 6% of the centre makes up for the scaling, so the centre stays put.
    if (m_Fingers > 0)
        scope.toWorld *= ScaleAndMove(Vec2(kPressedScale), Owner().LocalRect().Center() * (1 - kPressedScale));
}

void Toggle::SetOn(bool on) {
    if (std::exchange(m_On, on) != on) m_OnValueChanged.Raise(on);
}

void Toggle::BeforeDraw() {
    if (m_CheckMark) m_CheckMark->SetActive(m_On);
}

void Slider::SetValue(float value) {
    value = std::clamp(value, m_Low, m_High);
    if (std::exchange(m_Value, value) != value) m_OnValueChanged.Raise(value);
}

void Slider::SetRange(float low, float high) {
    m_Low = low;
    m_High = high;
    // Clamps the present value anew: 8 becomes 5, and is announced, when the range shrinks to 0 to
    // 5.
    SetValue(m_Value);
}

void Slider::OnPointerHeld(const PointerEvent& event) {
    const Rect track = m_Track->LocalRect();
    const float fraction = (Apply(Inverse2D(m_Track->LocalToWorld()), event.position).x - track.min.x) / track.Width();
    // A track without width gives no finite fraction; a finger beyond either end is clamped by
    // `SetValue`.
    if (std::isfinite(fraction)) SetValue(std::lerp(m_Low, m_High, fraction));
}

void Slider::BeforeDraw() {
    const float fraction = m_High > m_Low ? (m_Value - m_Low) / (m_High - m_Low) : 0;
    if (m_Fill) m_Fill->m_Rect.max.x = fraction;
    if (m_Handle) m_Handle->m_Rect.min.x = m_Handle->m_Rect.max.x = fraction;
}

}  // namespace Quorlin

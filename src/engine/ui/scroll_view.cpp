#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace Quorlin {

std::pair<float, float> ScrollView::OffsetRange() const {
    const Rect view = Owner().LocalRect();
    const Rect content = Apply(m_Content->LocalToParent(), m_Content->LocalRect());
    const float lowEndFlush = Offset() + view.min[m_Axis] - content.min[m_Axis];
    const float highEndFlush = Offset() + view.max[m_Axis] - content.max[m_Axis];
    if (highEndFlush <= lowEndFlush) return {highEndFlush, lowEndFlush};
    // Content shorter than the view rests at the left, or at the top.
    const float rest = m_Axis == 0 ? lowEndFlush : highEndFlush;
    return {rest, rest};
}

float ScrollView::Overshoot() const {
    const auto [least, greatest] = OffsetRange();
    return m_Bounded ? Offset() - std::clamp(Offset(), least, greatest) : 0;
}

float ScrollView::NormalizedPosition() const {
    const auto [least, greatest] = OffsetRange();
    return greatest > least ? (greatest - Offset()) / (greatest - least) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    const auto [least, greatest] = OffsetRange();
    Offset() = std::lerp(greatest, least, position);
    m_Velocity = 0;
}

void ScrollView::Reveal(const Object& item) {
    const Rect view = Owner().LocalRect();
    const Rect wanted = Apply(Inverse2D(Owner().LocalToWorld()), item.ScreenRect());
    if (wanted.IsEmpty() || !std::isfinite(wanted.min[m_Axis])) return;
    Offset() +=
        std::max(0.0f, view.min[m_Axis] - wanted.min[m_Axis]) - std::max(0.0f, wanted.max[m_Axis] - view.max[m_Axis]);
    m_Velocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_Finger = event.finger;
    m_Velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    constexpr float kResistanceBeyondEnds = 0.35f, kVelocitySmoothing = 0.4f;
    if (m_Finger != event.finger) return;
    const float step = event.delta[m_Axis] * (std::abs(Overshoot()) > 1 ? kResistanceBeyondEnds : 1);
    Offset() += step;
    if (Time::Delta() > 0) m_Velocity = std::lerp(m_Velocity, step / Time::Delta(), kVelocitySmoothing);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_Finger == event.finger) m_Finger.reset();
}

void ScrollView::LateUpdate() {
    constexpr float kFriction = 3, kSpring = 14, kRestSpeed = 15, kWheelSpeed = 700;
    // A touch can end unheard, while the event system is off or with the scene that it began in.
    if (Input::TouchCount() == 0) m_Finger.reset();
    if (IsDragging()) return;
    if (Input::ScrollAxis() != 0) {
        const auto hits = EventSystem::Raycast(Input::PointerPosition());
        if (!hits.empty() && hits.front()->IsWithin(Owner()))
            m_Velocity += Input::ScrollAxis() * (m_Axis == 0 ? kWheelSpeed : -kWheelSpeed);
    }

    Offset() += m_Velocity * Time::Delta();
    const float overshoot = Overshoot();
    const bool beyond = std::abs(overshoot) > 0.5f;
    m_Velocity *= std::exp(-(beyond ? 2 * kSpring : kFriction) * Time::Delta());
    if (std::abs(m_Velocity) < kRestSpeed) m_Velocity = 0;
    if (std::abs(overshoot) > 0.01f) Offset() -= overshoot * (beyond ? 1 - std::exp(-kSpring * Time::Delta()) : 1);
}

void LayoutGroup::Arrange() {
    const bool horizontal = m_Axis == Axis::Horizontal;
    const Vec2 pitch = m_Cell + m_Spacing;
    int count = 0;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Object& child = Owner().Child(i);
        if (!child.IsActiveSelf()) continue;
        const Vec2 cell = horizontal ? Size{count, 0} : Size{count % m_Columns, count / m_Columns};
        const Vec2 along = m_Padding + m_Cell / 2.0f + cell * pitch;
        child.m_Rect =
            horizontal ? Anchors::At(Anchor::kLeft, {along.x, 0}, m_Cell)
                       : Anchors::At(Anchor::kTop,
                                     {(cell.x - static_cast<float>(m_Columns - 1) / 2) * pitch.x, -along.y}, m_Cell);
        ++count;
    }
    const int axis = static_cast<int>(m_Axis);
    const int lines = horizontal ? count : (count + m_Columns - 1) / m_Columns;
    Owner().m_Rect.size[axis] = static_cast<float>(lines) * pitch[axis] - m_Spacing[axis] + 2 * m_Padding;
}

}  // namespace Quorlin

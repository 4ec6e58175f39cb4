#include "engine/input/input.h"

namespace Quorlin {

void Input::ReportTouch(int finger, TouchPhase phase, std::optional<Vec2> position) {
    m_Reports.push_back({finger, phase, position});
}

void Input::ReportScroll(float notches, Vec2 position) {
    m_Next.scroll += notches;
    m_Next.scrollPosition = position;
}

void Input::BeginFrame() {
    m_Now = std::exchange(m_Next, {});
    std::erase_if(m_Touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : m_Touches) touch = {touch.finger, TouchPhase::Stationary, touch.position, {0, 0}};
    while (!m_Reports.empty() && Take(m_Reports.front())) m_Reports.pop_front();
    FollowPointer();
}

bool Input::Take(const Report& report) {
    const auto touch = std::ranges::find(m_Touches, report.finger, &Touch::finger);
    if (report.phase == TouchPhase::Began) {
        // After a lift, so that one frame never holds the end of one press and the start of the next.
        if (!std::ranges::all_of(m_Touches, &Touch::IsDown)) return false;
        const bool admitted = touch == m_Touches.end() && (m_MultiTouch || m_Touches.empty());
        if (admitted && report.position) m_Touches.push_back({report.finger, TouchPhase::Began, *report.position});
        return true;
    }
    if (touch == m_Touches.end() || !touch->IsDown()) return true;
    if (touch->phase == TouchPhase::Began) return false;

    const Vec2 position = report.position.value_or(touch->position);
    const bool moves = report.phase == TouchPhase::Moved;
    // The last move before a lift gets a frame of its own, or a quick stroke would lose its end.
    if (!moves && touch->phase == TouchPhase::Moved) return false;
    if (!moves || position != touch->position) touch->phase = report.phase;
    touch->delta += position - touch->position;
    touch->position = position;
    return true;
}

void Input::FollowPointer() {
    m_PointerPhase.reset();
    if (!m_Pointer && m_Now.scroll != 0) m_PointerPosition = m_Now.scrollPosition;
    for (const Touch& touch : m_Touches) {
        if (m_Pointer ? touch.finger != *m_Pointer : touch.phase != TouchPhase::Began) continue;
        m_Pointer = touch.IsDown() ? std::optional(touch.finger) : std::nullopt;
        m_PointerPhase = touch.phase;
        m_PointerPosition = touch.position;
        return;
    }
}

}  // namespace Quorlin

#include "engine/ui/scroll_lists.h"

#include "engine/core/time.h"

namespace Quorlin {

float ScrollSnap::DistanceTo(int index) const {
    const Vec2 panel = Apply(Content().LocalToParent(), Vec2(m_Panels[index]->LocalPosition()));
    return Owner().LocalRect().Center().x - panel.x;
}

void ScrollSnap::GoToPanel(int index) {
    if (index < 0 || index >= std::ssize(m_Panels)) return;
    const int previous = std::exchange(m_Current, index);
    if (previous < 0) Offset() += DistanceTo(index);
    m_Gliding = true;
    if (index != previous) m_PanelCentered.Raise(index, previous);
}

void ScrollSnap::Reveal(const Object& item) {
    ScrollView::Reveal(item);
    m_Gliding = false;
}

void ScrollSnap::OnEndDrag(const PointerEvent& event) {
    constexpr float kFlickSeconds = 0.12f;
    ScrollView::OnEndDrag(event);
    if (IsDragging()) return;
    const float glide = std::exchange(m_Velocity, 0.0f) * kFlickSeconds;
    int nearest = 0;
    for (int i = 1; i < std::ssize(m_Panels); ++i) {
        if (std::abs(DistanceTo(i) - glide) < std::abs(DistanceTo(nearest) - glide)) nearest = i;
    }
    GoToPanel(nearest);
}

void ScrollSnap::LateUpdate() {
    constexpr float kPull = 12, kCloseEnough = 0.5f;
    const float before = Offset();
    ScrollView::LateUpdate();
    if (IsDragging() || m_Current < 0) return;

    // This view never glides freely: a notch of the wheel is a step to the next panel.
    Offset() = before;
    const float push = std::exchange(m_Velocity, 0.0f);
    if (push != 0 && Input::ScrollAxis() != 0) GoToPanel(m_Current + (push < 0 ? 1 : -1));
    if (!m_Gliding) return;

    const float distance = DistanceTo(m_Current);
    m_Gliding = std::abs(distance) > kCloseEnough;
    Offset() += m_Gliding ? distance * (1 - std::exp(-kPull * Time::Delta())) : distance;
}

void InfiniteScroll::Init() {
    m_Items = m_View->Content().Children();
    m_View->Content().m_Rect = Anchors::Fill();
    m_View->m_Bounded = false;
    BeforeDraw();
}

float InfiniteScroll::Spacing() const {
    const float view = m_View->Owner().LocalRect().Width();
    if (!m_FillsView || m_Pitch <= 0 || view <= 0) return m_Pitch;
    const float fit = view / m_Pitch;
    const float odd = std::max(1.0f, 2 * std::round((fit - 1) / 2) + 1);
    return view / odd;
}

void InfiniteScroll::BeforeDraw() {
    std::erase_if(m_Items, [](const Handle<Object>& item) { return !item; });
    const float pitch = Spacing();
    const float scrolled = m_View->Content().m_Rect.position.x;
    const float round = pitch * static_cast<float>(m_Items.size());
    float place = pitch / 2;
    for (const auto& item : m_Items) {
        // An item goes round once it is wholly past the view's left edge.
        const float rounds = std::floor((place + scrolled + pitch / 2) / round);
        item->m_Rect = Anchors::At(Anchor::kLeft, {place - rounds * round, 0}, item->m_Rect.size);
        place += pitch;
    }
}

float Scrollbar::PartInView() const {
    const float view = m_View->Owner().LocalRect().Height();
    return view / std::max({m_View->Content().LocalRect().Height(), view, 1.0f});
}

void Scrollbar::OnPointerHeld(const PointerEvent& event) {
    const Rect track = Owner().ScreenRect();
    const float handle = track.Height() * PartInView();
    if (handle < track.Height()) SetValue((event.position.y - track.min.y - handle / 2) / (track.Height() - handle));
}

void Scrollbar::BeforeDraw() {
    const float length = PartInView();
    m_Handle->SetActive(length < 1);
    m_Handle->m_Rect.min.y = std::clamp(Value(), 0.0f, 1.0f) * (1 - length);
    m_Handle->m_Rect.max.y = m_Handle->m_Rect.min.y + length;
}

}  // namespace Quorlin

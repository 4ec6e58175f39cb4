#pragma once

#include "engine/core/event.h"
#include "engine/ui/scroll_view.h"

namespace Quorlin {

/// A horizontal scroll view that comes to rest with one child of its content, a panel, in its middle.
class ScrollSnap : public ScrollView {
public:
    explicit ScrollSnap(Object& content) : ScrollView(content, Axis::Horizontal) { m_Bounded = false; }

    /// The content's children; empty until the view has started.
    const std::vector<Handle<Object>>& Panels() const { return m_Panels; }
    /// Glides to a panel. The first call jumps there.
    void GoToPanel(int index);
    /// Leaves the view where that puts it, until it is next sent to a panel.
    void Reveal(const Object& item) override;

    /// Raised with the new panel and the previous one (-1 at first) as soon as the view heads for another panel: by
    /// `GoToPanel`, or when a finger lets go.
    Event<int, int> m_PanelCentered;

private:
    void Start() override { m_Panels = Content().Children(); }
    void OnEndDrag(const PointerEvent& event) override;
    void LateUpdate() override;
    /// How far the content must move to have that panel in the middle.
    float DistanceTo(int index) const;

    std::vector<Handle<Object>> m_Panels;
    int m_Current = -1;
    bool m_Gliding = false;
};

/// Makes a horizontal scroll view endless: an item that leaves on one side comes back on the other. It places the
/// content's children itself, `m_Pitch` apart, so the content needs no layout group.
class InfiniteScroll : public Component {
public:
    InfiniteScroll(ScrollView& view, float pitch) : m_Pitch(pitch), m_View(view) {}

    /// Takes the content's present children as the items, and goes back to the first.
    void Init();

    float m_Pitch;
    /// Spreads the items so that an odd number of them just fill the view, the nearest to `m_Pitch` apart, so that
    /// none is cut at the view's edges while one rests in the middle.
    bool m_FillsView = false;

    /// The distance between neighbouring items.
    float Spacing() const;

private:
    void Start() override { Init(); }
    void BeforeDraw() override;

    Handle<ScrollView> m_View;
    std::vector<Handle<Object>> m_Items;
};

/// Shows where a vertical scroll view stands, by a handle that is as long as the part in view, and lets a finger move
/// it. The handle is a child of this object, and is hidden while everything is in view.
class Scrollbar : public Component, public PointerListener {
public:
    Scrollbar(ScrollView& view, Object& handle) : m_View(view), m_Handle(handle) {}

    /// 0 at the bottom, 1 at the top.
    float Value() const { return m_View->NormalizedPosition(); }
    void SetValue(float value) { m_View->SetNormalizedPosition(std::clamp(value, 0.0f, 1.0f)); }

private:
    void OnPointerHeld(const PointerEvent& event) override;
    void BeforeDraw() override;
    float PartInView() const;

    Handle<ScrollView> m_View;
    Handle<Object> m_Handle;
};

}  // namespace Quorlin

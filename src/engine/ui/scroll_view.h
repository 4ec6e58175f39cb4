#pragma once

#include "engine/core/item_list.h"
#include "engine/ui/event_system.h"

namespace Quorlin {

enum class Axis { Horizontal, Vertical };

/// Lets a finger or the wheel move its content, a child, along one axis. The content glides on after a flick, and
/// springs back when anything has put it beyond its ends. Give the view's object a `Mask` and a `Graphic`.
class ScrollView : public Component, public DragListener, public ItemList {
public:
    ScrollView(Object& content, Axis axis) : m_Content(content), m_Axis(static_cast<int>(axis)) {}

    Object& Content() const { return *m_Content; }
    bool IsDragging() const { return m_Finger.has_value(); }

    /// 0 with the content's left or bottom end in view, 1 with the other.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// Scrolls at once, and no further than needed, until `item` is wholly in view.
    void Reveal(const Object& item) override;

    /// Pixels a second along the axis.
    float m_Velocity = 0;
    /// Off for content without ends.
    bool m_Bounded = true;

protected:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override { m_Finger.reset(); }
    void LateUpdate() override;

    /// The content's anchored position along the axis, and the least and greatest that leave no gap.
    float& Offset() const { return m_Content->m_Rect.position[m_Axis]; }
    std::pair<float, float> OffsetRange() const;

private:
    float Overshoot() const;

    Handle<Object> m_Content;
    int m_Axis;
    std::optional<int> m_Finger;
};

/// Places its object's active children in cells, in order, and sizes the object to hold them.
///
/// Horizontal: one row from the left, centred in the object's height. Vertical: rows of `m_Columns` from the top,
/// centred in its width.
class LayoutGroup : public Component {
public:
    LayoutGroup(Axis axis, Vec2 cell, Vec2 spacing, float padding = 0, int columns = 1)
        : m_Axis(axis), m_Cell(cell), m_Spacing(spacing), m_Padding(padding), m_Columns(columns) {}

    /// Runs by itself before every frame is drawn.
    void Arrange();

    Axis m_Axis;
    Vec2 m_Cell;
    Vec2 m_Spacing;
    float m_Padding;  ///< At both ends of the axis.
    int m_Columns;

private:
    void OnEnable() override { Arrange(); }
    void BeforeDraw() override { Arrange(); }
};

}  // namespace Quorlin

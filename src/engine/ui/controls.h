#pragma once

#include "engine/core/event.h"
#include "engine/ui/event_system.h"

namespace Quorlin {

/// Makes its object, or whatever under it catches touches, a button. It dips while pressed and is dim while not
/// interactable.
class Button : public Component, public PointerListener {
public:
    Event<> m_OnClick;
    /// For buttons that act while they are held. Every press is followed by a release.
    Event<> m_OnPress;
    Event<> m_OnRelease;
    bool m_Interactable = true;
    /// Off for a full-screen backdrop, which should neither dip nor dim.
    bool m_ShowsState = true;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;
    void PrepareDraw(DrawScope& scope) const override;

    int m_Fingers = 0;
};

/// Flips with every tap, and shows its check mark while it is on.
class Toggle : public Component, public PointerListener {
public:
    bool IsOn() const { return m_On; }
    void SetOn(bool on);

    Handle<Object> m_CheckMark;
    Event<bool> m_OnValueChanged;

private:
    void OnPointerClick(const PointerEvent&) override { SetOn(!m_On); }
    void BeforeDraw() override;

    bool m_On = false;
};

/// A value chosen by pressing or dragging along a horizontal track.
class Slider : public Component, public PointerListener, public DragListener {
public:
    Slider(float low, float high, float value) : m_Low(low), m_High(high), m_Value(value) {}

    float Value() const { return m_Value; }
    /// Both keep the value within the range, and raise `m_OnValueChanged` if it changes.
    void SetValue(float value);
    void SetRange(float low, float high);

    /// The fill and the handle are children of the track.
    Handle<Object> m_Track;
    Handle<Object> m_Fill;
    Handle<Object> m_Handle;
    Event<float> m_OnValueChanged;

private:
    void OnPointerDown(const PointerEvent& event) override { OnPointerHeld(event); }
    void OnPointerHeld(const PointerEvent& event) override;
    void BeforeDraw() override;

    float m_Low, m_High, m_Value;
};

}  // namespace Quorlin

#pragma once

#include <map>

#include "engine/core/object.h"
#include "engine/input/input.h"

namespace Quorlin {

struct PointerEvent {
    int finger = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
};

/// For components that react to fingers, on UI objects and on world objects with a collider alike. A press goes to the
/// topmost object under the finger, or to its nearest ancestor that has a running listener, and stays with it.
class PointerListener {
public:
    virtual ~PointerListener() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Every frame after the press until the release, wherever the finger is.
    virtual void OnPointerHeld(const PointerEvent& /*event*/) {}
    /// Also when the touch is cancelled, or a drag takes it away.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After a release over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// Any finger comes onto, or leaves, the object; landing and lifting count.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

/// For components that follow a finger once it has moved some way. That takes the press from a listener further in.
class DragListener {
public:
    virtual ~DragListener() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// Hands touches to listeners. Every scene has one, on an object named "EventSystem"; while it is disabled nothing
/// gets pointer events.
class EventSystem : public Component {
public:
    static EventSystem& Current() { return *s_Current; }

    /// The object that was pressed last; null when that press met no listener.
    static Object* Selected() { return Current().m_Selected.Get(); }

    /// Everything under a screen position, topmost first: UI, then the world's colliders.
    static std::vector<Object*> Raycast(Vec2 position);
    /// Whether anything under the primary pointer is on one of the layers.
    static bool IsPointerOver(LayerMask layers);

    /// The input step of a frame, for the engine.
    static void Dispatch();

private:
    struct Finger {
        Vec2 pressPosition{0, 0};
        Handle<Object> hovered;
        Handle<Object> pressed;
        Handle<Object> dragTarget;
        bool dragging = false;
    };
    void Awake() override { s_Current = *this; }
    void Follow(const Touch& touch);

    static inline Handle<EventSystem> s_Current;
    std::map<int, Finger> m_Fingers;
    Handle<Object> m_Selected;
};

}  // namespace Quorlin

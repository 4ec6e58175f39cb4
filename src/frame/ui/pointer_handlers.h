#pragma once

#include "engine/core/event.h"
#include "engine/physics/colliders.h"
#include "engine/ui/event_system.h"

namespace Quorlin {

/// Reports clicks on an object that has a collider.
class ClickHandler : public Component, public PointerListener {
public:
    void EnableClick() { _collider2D->SetEnabled(true); }
    void DisableClick() { _collider2D->SetEnabled(false); }

    Event<Object&> OnClick;

private:
    void Awake() override { _collider2D = Owner().Get<Collider2D>(); }
    void OnPointerClick(const PointerEvent&) override { OnClick.Raise(Owner()); }

    Handle<Collider2D> _collider2D;
};

/// Reports a drag of its object, with the selected object (which may be null) and the pointer's place on the screen.
class DragDropHandler : public Component, public DragListener {
public:
    using DragEvent = Event<Object*, Vec3>;

    DragEvent OnStart;
    DragEvent OnDragUpdate;
    DragEvent OnComplete;

private:
    void OnBeginDrag(const PointerEvent& event) override { Report(OnStart, event); }
    void OnDrag(const PointerEvent& event) override { Report(OnDragUpdate, event); }
    void OnEndDrag(const PointerEvent& event) override { Report(OnComplete, event); }

    static void Report(const DragEvent& to, const PointerEvent& event) {
        to.Raise(EventSystem::Selected(), Vec3(event.position, 0));
    }
};

}  // namespace Quorlin

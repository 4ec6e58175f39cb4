#include "engine/ui/event_system.h"

#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace Quorlin {
namespace {

/// Generous, because a small child's tap always slides a little.
constexpr float kDragThreshold = 24;

template <class T>
bool HasRunning(const Object& object, const auto& test) {
    return std::ranges::any_of(object.GetAll<T>(),
                               [&](const T* component) { return component->IsRunning() && test(*component); });
}

void CollectHits(Object& object, Mat4 toWorld, Vec2 position, std::vector<Object*>& backToFront) {
    if (!object.IsActiveSelf() ||
        HasRunning<CanvasGroup>(object, [](const auto& group) { return !group.m_BlocksRaycasts; }))
        return;
    toWorld *= object.LocalToParent();
    const bool inside = object.LocalRect().Contains(Apply(Inverse2D(toWorld), position));
    if (!inside && HasRunning<Mask>(object, [](const Mask&) { return true; })) return;
    if (inside && HasRunning<Graphic>(object, std::mem_fn(&Graphic::m_RaycastTarget))) backToFront.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectHits(object.Child(i), toWorld, position, backToFront);
}

template <class Listener>
Object* NearestWith(Object* object) {
    const auto listens = [](const Component& component) {
        return dynamic_cast<const Listener*>(&component) != nullptr;
    };
    while (object && !HasRunning<Component>(*object, listens)) object = object->Parent();
    return object;
}

template <class Listener>
void Send(Handle<Object> object, void (Listener::*handler)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (Component* component : object->GetAll<Component>()) {
        auto* listener = dynamic_cast<Listener*>(component);
        if (listener && component->IsRunning()) (listener->*handler)(event);
    }
}

}  // namespace

std::vector<Object*> EventSystem::Raycast(Vec2 position) {
    std::vector<Object*> hits;
    for (Object* canvas : Canvas::BackToFront()) CollectHits(*canvas, Mat4(1), position, hits);
    std::ranges::reverse(hits);
    for (Collider2D* collider : Collider2D::AllAtScreen(position)) hits.push_back(&collider->Owner());
    return hits;
}

bool EventSystem::IsPointerOver(LayerMask layers) {
    return std::ranges::any_of(Raycast(Input::PointerPosition()),
                               [layers](const Object* hit) { return layers.Has(hit->m_Layer); });
}

void EventSystem::Dispatch() {
    if (!s_Current) return;
    for (Touch touch : Input::Touches()) {
        if (!Current().IsRunning()) touch.phase = TouchPhase::Canceled;
        Current().Follow(touch);
    }
}

void EventSystem::Follow(const Touch& touch) {
    const bool began = touch.phase == TouchPhase::Began;
    if (!began && !m_Fingers.contains(touch.finger)) return;
    Finger& finger = m_Fingers[touch.finger];
    if (began) finger = {touch.position, nullptr, nullptr, nullptr, false};
    const PointerEvent event{touch.finger, touch.position, touch.delta, finger.pressPosition};

    const auto hits = Raycast(touch.position);
    Object* top = hits.empty() ? nullptr : hits.front();
    const Handle<Object> under = NearestWith<PointerListener>(top);
    if (began) finger.dragTarget = NearestWith<DragListener>(top);
    if (under != finger.hovered) {
        Send(std::exchange(finger.hovered, under), &PointerListener::OnPointerExit, event);
        Send(under, &PointerListener::OnPointerEnter, event);
    }

    if (began) {
        m_Selected = finger.pressed = under;
        return Send(under, &PointerListener::OnPointerDown, event);
    }
    if (touch.IsDown()) {
        if (!finger.dragging && finger.dragTarget &&
            glm::distance(touch.position, finger.pressPosition) > kDragThreshold) {
            finger.dragging = true;
            if (finger.pressed != finger.dragTarget)
                Send(std::exchange(finger.pressed, nullptr), &PointerListener::OnPointerUp, event);
            Send(finger.dragTarget, &DragListener::OnBeginDrag, event);
        }
        if (finger.dragging) Send(finger.dragTarget, &DragListener::OnDrag, event);
        return Send(finger.pressed, &PointerListener::OnPointerHeld, event);
    }

    const Finger lifted = m_Fingers.extract(touch.finger).mapped();
    Send(lifted.pressed, &PointerListener::OnPointerUp, event);
    if (touch.phase == TouchPhase::Ended && lifted.pressed && under == lifted.pressed && !lifted.dragging) {
        // Another finger may have selected something else meanwhile.
        m_Selected = under;
        Send(under, &PointerListener::OnPointerClick, event);
    }
    if (lifted.dragging) Send(lifted.dragTarget, &DragListener::OnEndDrag, event);
    Send(under, &PointerListener::OnPointerExit, event);
}

}  // namespace Quorlin

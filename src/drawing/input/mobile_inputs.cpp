/*
 * Turns each frame's touches, or the mouse, into five events, which every MobileInputs component
 * subscribes to in Start. A listener hears of touches anywhere on the screen, so it has to decide
 * with ColliderUnder and IsOverUi whether one is meant for it.
 */
#include "drawing/input/mobile_inputs.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"

namespace Quorlin {

void MobileInputManager::Start() {
    // The testing switch makes Update read touches even where isOnPc was set.
    if (supportCrossPlatformTesting) isOnPc = false;
}

void MobileInputManager::Update() { isOnPc ? ReadMouse() : ReadTouches(); }

void MobileInputManager::ReadTouches() {
    for (const Touch& touch : Input::Touches()) {
        const TouchData data{0, {touch.position, 0}};
        switch (touch.phase) {
            case TouchPhase::Began: HasTapped.Raise(data); break;
            case TouchPhase::Stationary: HasHeld.Raise(data); break;
            case TouchPhase::Moved: HasMoved.Raise(data); break;
            case TouchPhase::Ended: HasEnded.Raise(data); break;
            case TouchPhase::Canceled: HasCanceled.Raise(data); break;
        }
        // Without multi-touch, only the first touch in the list is reported each frame.
        if (!supportMultiTouch) break;
    }
}

void MobileInputManager::ReadMouse() {
    const TouchData data{0, {Input::PointerPosition(), 0}};
    if (Input::PointerWentDown()) {
        tempTouchPos = data.TouchPosition;
        HasTapped.Raise(data);
    }
    if (Input::PointerHeld()) {
        // The distance is measured from the last reported place, not the last frame, so a slow
        // drag still adds up. With a threshold of 10 and steps of 4, the distances are 4, 8 and
        // 12, and the third step is reported.
        if (glm::distance(tempTouchPos, data.TouchPosition) > mouseDragSenstivity) {
            tempTouchPos = data.TouchPosition;
            HasMoved.Raise(data);
        }
        // Raised in every held frame, also right after a move, whereas a moving touch raises
        // HasMoved alone.
        HasHeld.Raise(data);
    }
    if (Input::PointerWentUp()) HasEnded.Raise(data);
}

void MobileInputs::Start() {
    auto* manager = World::FindComponent<MobileInputManager>();
    // Without a manager the component logs the error and stays unsubscribed.
    if (!manager) return Log::Error("Can not find MobileInputManager class!");
    manager->HasTapped.Subscribe(*this, &MobileInputs::OnTapped);
    manager->HasMoved.Subscribe(*this, &MobileInputs::OnTapMove);
    manager->HasHeld.Subscribe(*this, &MobileInputs::OnTapStay);
    manager->HasEnded.Subscribe(*this, &MobileInputs::OnTapEnd);
    manager->HasCanceled.Subscribe(*this, &MobileInputs::OnTapCancel);
}

Collider2D* MobileInputs::ColliderUnder(const TouchData& touch, LayerMask layers) {
    for (Collider2D* collider : Collider2D::AllAtScreen(touch.TouchPosition)) {
        // The first collider in a wanted layer wins, so the order of AllAtScreen decides between
        // overlapping ones.
        if (layers.Has(collider->Owner().m_Layer)) return collider;
    }
    return nullptr;
}

bool MobileInputs::IsOverUi(const TouchData& touch) {
    return std::ranges::any_of(EventSystem::Raycast(touch.TouchPosition), &Object::IsUi);
}

}  // namespace Quorlin

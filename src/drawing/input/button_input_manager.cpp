/*
 * Raises OnTap, OnHeld and OnLeft for one object by two separate routes. A UI button follows
 * pointer events and raises OnHeld from Update, while a world button follows the touch callbacks
 * and checks its own collider.
 */
#include "drawing/input/button_input_manager.h"

namespace Quorlin {

bool ButtonInputManager::IsUnder(const TouchData& touch) const {
    // Only the first collider found in the chosen layers counts, so another one ahead of it blocks
    // this button.
    const Collider2D* hit = ColliderUnder(touch, RaycastLayer);
    return hit && &hit->Owner() == &Owner();
}

void ButtonInputManager::OnTapped(const TouchData& touch) {
    if (IsUiButton() || !IsUnder(touch) || IsOverUi(touch)) return;
    isTapped = true;
    OnTap.Raise(Owner());
}

void ButtonInputManager::OnTapStay(const TouchData& touch) {
    isTapped = isTapped && IsUnder(touch);
    if (isTapped) OnHeld.Raise(Owner());
}

void ButtonInputManager::OnTapEnd(const TouchData&) {
    // The flag is cleared before the event goes out, so a tap raises OnLeft once at most.
    if (std::exchange(isTapped, false)) OnLeft.Raise(Owner());
}

void ButtonInputManager::OnPointerDown(const PointerEvent&) {
    if (!IsUiButton()) return;
    isHeld = true;
    OnTap.Raise(Owner());
}

void ButtonInputManager::OnPointerUp(const PointerEvent&) {
    if (!IsUiButton()) return;
    OnLeft.Raise(Owner());
    isHeld = false;
}

void ButtonInputManager::Update() {
    if (isHeld) OnHeld.Raise(Owner());
}

}  // namespace Quorlin

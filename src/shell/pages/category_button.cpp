/*
 * Reports a tap on a tab by its index and animates the tab between selected and not; which tab is
 * selected is for the callers of ShowSelector to decide.
 */
#include "shell/pages/category_button.h"

#include "engine/tween/tween.h"
#include "frame/app_data.h"
#include "frame/kit/shake.h"

namespace Quorlin {

void CategoryButton::ClickedOnCategory() {
    CategoryButtonClicked.Raise(m_ButtonIndex);
    kit::Shake(*this, Owner());
    // Stays off until ShowSelector(false) turns it on again.
    m_Button->m_Interactable = false;
}

void CategoryButton::ShowSelector(bool active) {
    constexpr float kSeconds = 0.2f, kUnselectedScale = 0.78f;
    tween::AnchoredMoveY(*this, *m_Selector, active ? kSelectorShown : kSelectorHidden, kSeconds);
    tween::Scale(*this, m_ButtonImage->Owner(), active ? 1 : kUnselectedScale, kSeconds);
    m_Button->m_Interactable = !active;
}

}  // namespace Quorlin

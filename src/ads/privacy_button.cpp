/*
 * Connects the button's click to the privacy-options form, and sets whether it can be pressed at
 * the start and again each time the form reports back, with or without an error.
 */
#include "ads/privacy_button.h"

#include "engine/core/object.h"
#include "platform/ads/consent.h"

namespace Quorlin {

void UMPPrivacyButton::Awake() { privacyButton = Owner().Get<Button>(); }

void UMPPrivacyButton::Start() {
    privacyButton->m_OnClick.Subscribe(*this, &UMPPrivacyButton::ShowPrivacyOptionsForm);
    Refresh();
}

void UMPPrivacyButton::Refresh() {
    // `Refresh` is public, so it may run before `Awake` has found the button.
    if (privacyButton) privacyButton->m_Interactable = Consent::Get().ArePrivacyOptionsRequired();
}

void UMPPrivacyButton::ShowPrivacyOptionsForm() {
    Log::Debug("Showing privacy options form using button.");
    Consent::Get().ShowPrivacyOptionsForm(*this, [this](const AdError& error) {
        if (error) Log::Error("Error showing privacy options form with error: {}", *error);
        Refresh();
    });
}

}  // namespace Quorlin

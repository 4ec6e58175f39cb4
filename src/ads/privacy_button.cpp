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
    if (privacyButton) privacyButton->m_Interactable = Consent::Get().ArePrivacyOptionsRequired();
}

void UMPPrivacyButton::ShowPrivacyOptionsForm() {
    ShowForm(*this, [this] { Refresh(); });
}

void UMPPrivacyButton::ShowForm(const Trackable& owner, std::function<void()> closed) {
    Log::Debug("Showing privacy options form using button.");
    Consent::Get().ShowPrivacyOptionsForm(owner, [closed = std::move(closed)](const AdError& error) {
        if (error) Log::Error("Error showing privacy options form with error: {}", *error);
        closed();
    });
}

}  // namespace Quorlin

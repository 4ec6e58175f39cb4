/*
 * Fills in the dialog's texts, keeps its two ad choices exclusive, and records the agreement.
 * `currentOn` and `currentOff` track which choice is ticked, and the toggle handler swaps them.
 */
#include "plugin/dialogs/consent_dialog.h"

#include "engine/storage/preferences.h"
#include "platform/links.h"
#include "platform/mobile_services.h"
#include "plugin/plugin_manager.h"

namespace Quorlin::VantorPlugin {

bool ConsentDialog::IsConsentAgreed() { return Preferences::Has(CONSENT_AGREEMENT); }

void ConsentDialog::Start() {
    privacyPolicyText->m_Text = Localized("privacy_policy", "Privacy Policy");
    termsConditions->m_Text =
        Localized("terms_of_service", "Please read our <color=blue> Terms of Service and Privacy Policy</color>.");
    readAndAgree->m_Text =
        Localized("read_and_agree", "I have read and agree to the terms of service and privacy policy.");
    confirm->m_Text = Localized("confirm", "Confirm");
    privacyPolicy->SetOn(IsConsentAgreed());
}

void ConsentDialog::OnToggleChanged(bool isOn) {
    // Unticking the active choice puts it back, so a choice changes only by ticking the other one.
    if (!isOn) return currentOn->SetOn(true);
    if (!currentOff->IsOn()) return;
    // Say the general choice is on and the personalised one gets ticked: the handles swap, then
    // the general one is switched off. The swap comes first, so that a callback for that
    // switch-off finds the new choice in `currentOn` and does not restore the old one.
    std::swap(currentOn, currentOff);
    currentOff->SetOn(false);
}

void ConsentDialog::OpenPrivacyPolicyLink() {
    constexpr int kBeyondNumbers = 9;
    const int first = Random::Range(0, kBeyondNumbers);
    const int second = Random::Range(0, kBeyondNumbers);
    const PluginManager& host = *PluginManager::Instance;
    host.UI.showParentalDialog(first, second, [url = host.Config.PRIVACY_POLICY_URL](bool passed) {
        if (passed) Links::Open(url);
    });
}

void ConsentDialog::AcceptedTermsAndConditions() {
    // Only the key's presence is ever read.
    Preferences::SetString(CONSENT_AGREEMENT, "0001-01-01T00:00:00Z");
    Preferences::Get().Flush();
    MobileServices::Get().RevokeDataPrivacyConsent();
    if (action) action();
    Owner().SetActive(false);
    // The dialog is hidden at once, but its object lives one second longer.
    CallLater(*this, 1, [this] { Owner().Destroy(); });
}

}  // namespace Quorlin::VantorPlugin

#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace Quorlin::VantorPlugin {

/// Asks for agreement to the terms and the privacy policy. Confirming is remembered, and withdraws the consent to
/// personalised ads; which of the two ad choices was ticked is not kept.
class ConsentDialog : public Component {
public:
    static constexpr const char* CONSENT_AGREEMENT = "CONSENT_AGREEMENT";
    static bool IsConsentAgreed();

    void AcceptedTermsAndConditions();
    /// Behind the parental question.
    void OpenPrivacyPolicyLink();
    /// For both ad choices: keeps exactly one of them on.
    void OnToggleChanged(bool isOn);

    std::function<void()> action;
    Handle<Toggle> privacyPolicy;
    Handle<Toggle> personalized;
    Handle<Toggle> nonPersonalized;
    Handle<Toggle> currentOn;
    Handle<Toggle> currentOff;
    Handle<Label> privacyPolicyText;
    Handle<Label> readAndAgree;
    Handle<Label> confirm;
    Handle<Label> termsConditions;

private:
    void Start() override;

    void NeedParts(Parts& parts) const override {
        parts.Need(privacyPolicy, "privacyPolicy")
            .Need(personalized, "personalized")
            .Need(nonPersonalized, "nonPersonalized")
            .Need(currentOn, "currentOn")
            .Need(currentOff, "currentOff")
            .Need(privacyPolicyText, "privacyPolicyText")
            .Need(readAndAgree, "readAndAgree")
            .Need(confirm, "confirm")
            .Need(termsConditions, "termsConditions");
    }
};

}  // namespace Quorlin::VantorPlugin

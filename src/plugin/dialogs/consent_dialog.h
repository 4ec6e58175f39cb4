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

    /// The general ad choice starts as the one that is on.
    ConsentDialog(Label& termsConditions, Label& privacyPolicyText, Toggle& nonPersonalized, Toggle& personalized,
                  Toggle& privacyPolicy, Label& readAndAgree, Label& confirm)
        : privacyPolicy(privacyPolicy),
          personalized(personalized),
          nonPersonalized(nonPersonalized),
          currentOn(nonPersonalized),
          currentOff(personalized),
          privacyPolicyText(privacyPolicyText),
          readAndAgree(readAndAgree),
          confirm(confirm),
          termsConditions(termsConditions) {}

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
};

}  // namespace Quorlin::VantorPlugin

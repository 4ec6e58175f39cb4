#pragma once

#include "engine/ui/controls.h"

namespace Quorlin {

/// Makes the button on its object open the privacy-options form. The button works only while the consent service
/// has such options to offer.
class UMPPrivacyButton : public Component {
public:
    void ShowPrivacyOptionsForm();
    void Refresh();

private:
    void Awake() override;
    void Start() override;

    Handle<Button> privacyButton;
};

}  // namespace Quorlin

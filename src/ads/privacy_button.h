#pragma once

#include "engine/ui/controls.h"

namespace Quorlin {

/// Makes the button on its object open the privacy-options form. The button works only while the consent service
/// has such options to offer.
class UMPPrivacyButton : public Component {
public:
    void ShowPrivacyOptionsForm();
    void Refresh();

    /// Opens the form. `closed` follows in every case, unless `owner` is gone.
    static void ShowForm(const Trackable& owner, std::function<void()> closed);

private:
    void Awake() override;
    void Start() override;

    Handle<Button> privacyButton;
};

}  // namespace Quorlin

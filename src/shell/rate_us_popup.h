#pragma once

#include "engine/ui/graphics.h"

namespace Quorlin {

/// Asks for a rating or for feedback, until the user has chosen to rate. The banner is hidden while it is open.
class RateUsPopup : public Component {
public:
    static inline Handle<RateUsPopup> Instance;

    static bool IsRated();

    /// `callback` gets true when the user chooses to rate, and is not called otherwise.
    void ShowRatePopup(std::function<void(bool)> callback);
    /// Opens the prompt for a rate button, which disappears once it has served.
    void ShowFor(Handle<Object> rateButton);

    void RateNow();
    /// Closes the prompt and opens a mail, whatever the argument.
    void feedback(bool takeFeedback);
    void HideRatePopup();

    Handle<Object> m_RatePopup;
    Handle<Label> m_PopupText;
    bool m_PopupActive = false;

private:
    void Awake() override;
    void Start() override { Close(); }
    void Close();

    std::function<void(bool)> m_Callback;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, m_RatePopup, m_PopupText); }
};

}  // namespace Quorlin

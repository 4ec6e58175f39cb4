#pragma once

#include "engine/ui/graphics.h"

namespace Quorlin {

enum class PopupType { GameExit, AppExit };

/// The long-lived exit question. It is the same for both kinds; the caller decides what yes and no mean.
class Popups : public Component {
public:
    static inline Handle<Popups> Instance;

    /// `callback` gets the answer, unless `owner` is gone by then. It replaces any earlier one.
    void ShowExitPopup(PopupType popupType, const Trackable& owner, std::function<void(bool)> callback);
    void ShouldExit(bool exit);
    void HideAppExitPopup() { m_AppExitPopup->SetActive(false); }
    bool ExitPopupOn() const { return Owner().IsActiveSelf(); }

    Handle<Object> m_AppExitPopup;
    Handle<Object> m_GameExitPopup;
    Handle<Object> m_ExitPopup;
    Handle<Label> m_PopupText;
    bool m_PopupActive = false;

private:
    void Awake() override;
    void Start() override;
    void Close();

    Handle<const Trackable> m_Asker;
    std::function<void(bool)> m_Callback;

    void NeedParts(Parts& parts) const override {
        QUORLIN_NEED(parts, m_AppExitPopup, m_GameExitPopup, m_ExitPopup, m_PopupText);
    }
};

/// An activity's back button: hides the banner and asks. Yes runs `beforeLeaving` and goes to `scene` with an
/// interstitial; no brings the banner back and runs `onStay`.
void AskToLeave(const Trackable& owner, std::string scene, std::function<void()> beforeLeaving = {},
                std::function<void()> onStay = {});

}  // namespace Quorlin

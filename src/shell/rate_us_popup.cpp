/*
 * Runs one rating prompt that is kept across scenes and shown on request. Opening hides the
 * banner, and rating, feedback and closing each go through `HideRatePopup`, which brings it back.
 * Choosing to rate is saved in the preferences, and from then on `ShowRatePopup` does nothing.
 */
#include "shell/rate_us_popup.h"

#include "ads/ads_handler.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "platform/links.h"
#include "shell/menu_actions.h"
#include "shell/shell_settings.h"

namespace Quorlin {
namespace {

constexpr const char* kRatedKey = "ApplicationRated";
constexpr const char* kRated = "Yes";

}  // namespace

void RateUsPopup::Awake() {
    if (Instance) return Destroy();
    Instance = *this;
    Owner().KeepAcrossScenes();
}

bool RateUsPopup::IsRated() { return Preferences::GetString(kRatedKey) == kRated; }

void RateUsPopup::ShowRatePopup(std::function<void(bool)> callback) {
    constexpr float kOpenSeconds = 0.5f;
    // Returns before the callback is stored, so after a rating a new callback is dropped without a
    // call.
    if (IsRated()) return;
    AdsHandler::HideBanner();
    m_Callback = std::move(callback);
    Owner().SetActive(true);
    m_PopupActive = true;
    tween::Scale(*this, *m_RatePopup, 1, kOpenSeconds).SetEase(Ease::OutBack);
    m_PopupText->m_Text = "Enjoying the games?";
}

void RateUsPopup::ShowFor(Handle<Object> rateButton) {
    ShowRatePopup([rateButton](bool rated) {
        // The prompt outlives scenes, so the button may be gone by now.
        if (rated && rateButton) rateButton->SetActive(false);
    });
}

void RateUsPopup::RateNow() {
    Links::Open(ShellSettings::Links().storePage);
    Preferences::SetString(kRatedKey, kRated);
    if (m_Callback) m_Callback(true);
    HideRatePopup();
}

void RateUsPopup::feedback(bool) {
    HideRatePopup();
    OpenFeedbackMail("Feedback for Quorlin Google PlayStore");
}

void RateUsPopup::HideRatePopup() {
    AdsHandler::ShowBanner();
    Close();
}

void RateUsPopup::Close() {
    // A running opening tween would overwrite the zero scale, from which the next opening grows.
    Tween::StopAll(*m_RatePopup);
    m_RatePopup->m_Scale = Vec3(0);
    Owner().SetActive(false);
    m_PopupActive = false;
}

}  // namespace Quorlin

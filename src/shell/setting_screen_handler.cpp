/*
 * Runs the settings screen through static instances and saved preferences. Start brings the
 * widgets into line with the saved state and then reveals the scene. After that, button presses
 * drive everything: named buttons meet in buttonHandler, the sound row has its own switch, and the
 * star panel goes from a star tap to onOk or onLater. The sound choice is kept in Preferences and
 * not in a member, so the icon and the switch read the same value.
 */
#include "shell/setting_screen_handler.h"

#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/event_system.h"
#include "frame/app_data.h"
#include "frame/audio_handler.h"
#include "frame/kit/banner.h"
#include "frame/scene_transition_manager.h"
#include "platform/links.h"
#include "shell/menu_actions.h"
#include "shell/rate_us_popup.h"
#include "shell/shell_settings.h"

namespace Quorlin {
namespace {

// Any value but "OFF" counts as on, so a missing entry means sound.
bool IsSoundOff() { return Preferences::GetString(AudioHandler::kSoundSwitch) == "OFF"; }

}  // namespace

void SettingScreenHandler::Start() {
    kit::ShowBannerOrRaise(*panel);
    // Closes the star panel and unlights its stars; all five star images must be set by then.
    onLater();
    ShowSoundState();
    Rate_Us_Button->SetActive(!RateUsPopup::IsRated());
    SceneTransitionManager::Instance->RevealScene();
}

void SettingScreenHandler::ShowSoundState() { Sound_Btn->m_Sprite = IsSoundOff() ? Sound_OFF : Sound_ON; }

void SettingScreenHandler::SoundSwitch() {
    ButtonSound->Play();
    if (IsSoundOff()) {
        Preferences::SetString(AudioHandler::kSoundSwitch, "ON");
        AudioHandler::Instance->SoundOn();
    } else {
        Preferences::SetString(AudioHandler::kSoundSwitch, "OFF");
        AudioHandler::Instance->SoundOff();
    }
    ShowSoundState();
}

// The names compared here must match the object names given by the scene builder, letter for
// letter, including "Feeback".
void SettingScreenHandler::buttonHandler() {
    const Object* button = EventSystem::Selected();
    if (!button) return;
    if (button->m_Name == "Feeback") {
        feedback(true);
    } else if (button->m_Name == "RateUS") {
        RateUsPopup::Instance->ShowFor(Rate_Us_Button);
    } else if (button->m_Name == "Privacy") {
        Links::Open(ShellSettings::Links().privacyPolicy);
    } else if (button->m_Name == "TermsOfService") {
        Links::Open(ShellSettings::Links().termsOfService);
    } else if (button->m_Name == "Back") {
        GoBackTo(AppData::Homescreen);
    }
}

void SettingScreenHandler::OnStarClick(std::string_view name) {
    // Text that is no number becomes 0, which the range check below rejects along with 6 or more.
    const int number = ParseNumber<int>(name).value_or(0);
    if (number < 1 || number > kStarCount) return;
    starCount = number;
    LightStars(starCount);
}

void SettingScreenHandler::LightStars(int count) {
    // A count of 3 lights stars 0, 1 and 2; a count of 0 clears the row.
    for (int i = 0; i < kStarCount; ++i) stars[i]->m_Sprite = i < count ? Active_Star : Inactive_Star;
}

void SettingScreenHandler::onOk() {
    constexpr int kFewestStarsForTheStore = 3;
    if (starCount >= kFewestStarsForTheStore) {
        Links::Open(ShellSettings::Links().storeRating);
    } else {
        feedback(true);
    }
    onLater();
}

void SettingScreenHandler::onLater() {
    Rate_Us_Popup->SetActive(false);
    LightStars(0);
}

void SettingScreenHandler::feedback(bool takeFeedback) {
    if (!takeFeedback) return;
    Log::Debug("feedback");
    OpenFeedbackMail("Feedback for Quorlin Google Play");
}

}  // namespace Quorlin

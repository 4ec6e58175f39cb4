/*
 * Runs the home screen: Start fits the layout to the banner, sets up the sprite labels and reveals
 * the scene, then checks for AR in a routine. The ways out share the mark behind BeginLeaving and
 * IsLeaving, so once one choice is committed the others do nothing. Settings lie behind a parental
 * question, and the back button asks before the app quits.
 */
#include "shell/load_selection.h"

#include "ads/ads_handler.h"
#include "engine/core/application.h"
#include "engine/storage/preferences.h"
#include "engine/ui/event_system.h"
#include "frame/app_data.h"
#include "frame/content/addressables_helper.h"
#include "frame/kit/banner.h"
#include "frame/kit/shake.h"
#include "frame/popups.h"
#include "frame/scene_transition_manager.h"
#include "platform/ar_session.h"
#include "plugin/crosspromo/moreapps_handler.h"
#include "shell/menu_actions.h"
#include "shell/parental_popup.h"
#include "shell/rate_us_popup.h"

namespace Quorlin {

void LoadSelection::Start() {
    kit::ShowBannerOrRaise(*panel);
    Rate_Us_Button->SetActive(!RateUsPopup::IsRated());
    const auto moreApps = MoreappsHandler::Instance;
    // The panel is optional, and the handler may not exist, so both are tested before the flag is
    // read.
    if (moreAppsPanel && moreApps && moreApps->CanShowMoreApps) moreAppsPanel->SetActive(true);
    AddressableLabelsInitializer();
    SceneTransitionManager::Instance->RevealScene();
    StartRoutine(CheckArAvailability());
}

void LoadSelection::AddressableLabelsInitializer() {
    AddressablesHelper::Init({"GameSprites", "ButtonSprites", "AnimalSprites", "FashionSprites", "FairySprites",
                              "FlowerSprites", "FoodSprites", "HalloweenSprites", "FreeSprites", "UnderwaterSprites",
                              "UnicornPosesSprites", "VehiclesSprites", "WinterSprites", "MagicalFlowerSprites",
                              "MirrorSprites"});
    using enum SpritesData::Category;
    for (const auto category : {Animal, Free, Beauty, Blank, CategorySelection, Fairy, Flower, Food, Halloween,
                                MagicalColoring, Underwater, Unicorn}) {
        // This happens at each start of the home screen. It removes the preference only; the saved
        // pages in the folder of the same name are not touched here.
        Preferences::Delete(CategoryKey(category));
    }
}

Routine LoadSelection::CheckArAvailability() {
    ArSession& session = ArSession::Get();
    Log::Debug("AR availability: {}", ArSession::NameOf(session.GetState()));
    // Any other state is already an answer, so the wait is skipped and both log lines show the
    // same state.
    if (session.GetState() == ArSession::State::None || session.GetState() == ArSession::State::CheckingAvailability) {
        co_await session.CheckAvailability();
    }
    Log::Debug("AR availability: {}", ArSession::NameOf(session.GetState()));
}

void LoadSelection::OpenSelectionScene(std::string sceneName) {
    constexpr float kDelay = 0.5f;
    // The choice is committed at the tap, half a second before the scene changes, so a second tap
    // in between is refused.
    if (!BeginLeaving()) return;
    m_gotoScene = std::move(sceneName);
    CallLater(*this, kDelay, [this] { LoadScene(); });
}

void LoadSelection::LoadScene() {
    SceneTransitionManager::Instance->GoToScene(AppData::CategorySelectionScreen, false);
}

void LoadSelection::OpenSettings() {
    if (Object* button = EventSystem::Selected())
        kit::Shake(*this, *button).OnComplete([this] { AskParentalQuestion(); });
}

void LoadSelection::AskParentalQuestion() {
    // Tested after the shake, not at the tap: during it another tap may have opened the popup, or
    // another choice may have been committed.
    if (ParentalPopup::m_Instance || IsLeaving()) return;
    m_ParentalLock.Instantiate();
    ParentalPopup::m_Instance->setVars([](bool right) {
        // Leaving is committed only on a right answer, so a wrong one keeps the menu usable.
        if (right && BeginLeaving()) SceneTransitionManager::Instance->GoToScene(AppData::SettingsScreen, false);
    });
}

void LoadSelection::OpenRateUs() {
    if (!IsLeaving()) RateUsPopup::Instance->ShowFor(Rate_Us_Button);
}

void LoadSelection::Update() {
    if (!Input::BackPressed() || IsLeaving() || Popups::Instance->m_PopupActive || RateUsPopup::Instance->m_PopupActive)
        return;
    // The banner stays away while the question is up and returns only if the answer is to stay.
    AdsHandler::HideBanner();
    Popups::Instance->ShowExitPopup(PopupType::AppExit, *this, [](bool exit) {
        Popups::Instance->HideAppExitPopup();
        if (exit) {
            Application::Quit();
        } else {
            AdsHandler::ShowBanner();
        }
    });
}

}  // namespace Quorlin

/*
 * Runs the activity chooser. A tap looks the activity up in the table and shakes its tile; when
 * the shake ends, the choice is stored and the scene changes. A tap that needs AR may stop at a
 * question instead, and the installation then changes the scene by itself. These paths share
 * BeginLeaving and IsLeaving, so that a second tap does not start another scene change.
 */
#include "shell/category_selection_screen.h"

#include "engine/tween/tween.h"
#include "frame/app_data.h"
#include "frame/kit/banner.h"
#include "frame/kit/shake.h"
#include "frame/scene_transition_manager.h"
#include "platform/ar_session.h"
#include "shell/activities.h"
#include "shell/firebase_manager.h"
#include "shell/menu_actions.h"
#include "shell/rate_us_popup.h"

namespace Quorlin {
namespace {

constexpr float kQuestionSeconds = 0.25f;

bool ArIs(ArSession::State state) { return ArSession::Get().GetState() == state; }

const Activity* Find(std::string_view category) {
    const auto* match = std::ranges::find(kActivities, category, &Activity::name);
    return match == kActivities.end() || match->IsExtra() ? nullptr : match;
}

}  // namespace

// `activity.tile` is a pointer to a member, so the table row decides which handle is written;
// SelectCategory reads the same one to shake the tile.
void CategorySelectionScreen::SetTile(const Activity& activity, Object& tile) { this->*activity.tile = tile; }

Routine CategorySelectionScreen::Open() {
    constexpr int kLaunchesPerRatePrompt = 5;
    kit::ShowBannerAbove(*panel);
    m_ARInstallPermissionPopup->m_Scale = Vec3(0);
    ClosePleaseWaitPopup();
    co_await EndOfFrame();

    if (!ArIs(ArSession::State::Ready) && !ArIs(ArSession::State::NeedsInstall)) HideTilesThatNeedAr();
    SceneTransitionManager::Instance->RevealScene();
    // Zero is left out because 0 % 5 is 0 as well, which would prompt before the first launch; 5
    // and 10 do prompt.
    if (GameNumber != 0 && GameNumber % kLaunchesPerRatePrompt == 0) RateUsPopup::Instance->ShowRatePopup(nullptr);
}

// A device that cannot do AR is taken to be too slow for the two particle-heavy activities as well.
void CategorySelectionScreen::HideTilesThatNeedAr() {
    for (const auto& tile : {m_ARPanel, m_GridMultiPanel, m_TrailPanel}) tile->SetActive(false);
    // Without this move the balloons would vanish with their old row, which is hidden next.
    m_Balloonsplat->SetParent(m_TrailPanel->Parent());
    m_GridMultiPanel->Parent()->SetActive(false);
}

void CategorySelectionScreen::SelectCategory(std::string_view category) {
    const Activity* activity = Find(category);
    if (!activity || IsLeaving()) return;
    const bool launches = !activity->NeedsAr() || ArIs(ArSession::State::Ready);
    // With AR not ready the tap may end in the install question, so the way out is not claimed yet
    // and the other tiles stay usable.
    if (launches) BeginLeaving();
    kit::Shake(*this, *(this->*activity->tile)).OnComplete([this, activity, launches] {
        // Another tile may have been chosen while this one shook.
        if (launches || !IsLeaving()) Choose(*activity);
    });
}

// Stores the choice before testing for AR, because Install changes the scene later without setting
// it again.
void CategorySelectionScreen::Choose(const Activity& activity) {
    AppData::SelectedCategory = activity.category;
    AppData::MainCategory = activity.mainCategory;
    if (activity.NeedsAr()) {
        AppData::SelectedScrivelImage.clear();
        Log::Debug("AR availability: {}", ArSession::NameOf(ArSession::Get().GetState()));
        if (ArIs(ArSession::State::NeedsInstall)) AskToInstall();
        // A tap that ends here is neither counted as a launch nor reported.
        if (!ArIs(ArSession::State::Ready)) return;
    }
    BeginLeaving();
    SceneTransitionManager::Instance->GoToScene(activity.opens, false);
    ++GameNumber;
    if (!activity.logPrefix.empty()) Log::Debug("{}{}", activity.logPrefix, GameNumber);
    FireBaseManager::Instance->SendCategoryClickEvent(activity.analyticsValue);
}

void CategorySelectionScreen::AskToInstall() {
    Log::Debug("Asked for AR installation");
    m_ARInstallPermissionPanel->SetActive(true);
    tween::Scale(*this, *m_ARInstallPermissionPopup, 1, kQuestionSeconds).SetEase(Ease::OutBack);
}

void CategorySelectionScreen::CloseARPopup() {
    // The panel goes only after the popup has shrunk; hiding it at once would cut the animation
    // off.
    tween::Scale(*this, *m_ARInstallPermissionPopup, 0, kQuestionSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        m_ARInstallPermissionPanel->SetActive(false);
    });
}

void CategorySelectionScreen::InstallARCore() {
    m_ARPleaseWaitPanel->SetActive(true);
    // Running tweens stop before the scale is set, or their next step would overwrite the zero.
    Tween::StopAll(*m_ARInstallPermissionPopup);
    m_ARInstallPermissionPopup->m_Scale = Vec3(0);
    if (!m_Install.IsRunning()) m_Install = StartRoutine(Install());
}

Routine CategorySelectionScreen::Install() {
    co_await ArSession::Get().Install();
    // This wait has no time limit; ClosePleaseWaitPopup ends it by stopping the job.
    co_await Until([] { return ArIs(ArSession::State::Ready); });
    m_ARPleaseWaitPanel->SetActive(false);
    // The player may have gone back or picked another tile during the wait, and that choice then
    // stands.
    if (BeginLeaving()) SceneTransitionManager::Instance->GoToScene(AppData::ARScene, false);
}

void CategorySelectionScreen::ClosePleaseWaitPopup() {
    m_Install.Stop();
    m_ARPleaseWaitPanel->SetActive(false);
    m_ARInstallPermissionPanel->SetActive(false);
}

void CategorySelectionScreen::BackButtonPressed() {
    if (!BeginLeaving()) return;
    kit::Shake(*this, *m_BackButton).OnComplete([] {
        SceneTransitionManager::Instance->GoToScene(AppData::Homescreen, true);
    });
}

void ExtraActivityTile::Open() {
    if (!BeginLeaving()) return;
    kit::Shake(*this, Owner()).OnComplete([this] {
        AppData::SelectedCategory = m_Activity.category;
        AppData::MainCategory = m_Activity.mainCategory;
        AppDataHandler::PREVIOUS_SCENE = AppData::CategorySelectionScreen;
        SceneTransitionManager::Instance->GoToScene(m_Activity.opens, false);
    });
}

}  // namespace Quorlin

#include "shell/category_selection_screen.h"

#include "engine/tween/tween.h"
#include "frame/app_data.h"
#include "frame/kit/shake.h"
#include "frame/scene_transition_manager.h"
#include "platform/ar_session.h"
#include "shell/firebase_manager.h"
#include "shell/menu_actions.h"
#include "shell/rate_us_popup.h"

namespace Quorlin {
namespace {

constexpr float kQuestionSeconds = 0.25f;

bool ArIs(ArSession::State state) { return ArSession::Get().GetState() == state; }

}  // namespace

struct CategorySelectionScreen::Activity {
    std::string_view name;
    Handle<Object> CategorySelectionScreen::*tile;
    SpritesData::Category category;
    std::string_view mainCategory;
    const char* scene;
    std::string_view analyticsValue;
    std::string_view logPrefix;

    bool NeedsAr() const { return category == SpritesData::Category::AR; }
};

const CategorySelectionScreen::Activity* CategorySelectionScreen::Find(std::string_view category) {
    using enum SpritesData::Category;
    using Chooser = CategorySelectionScreen;
    static constexpr Activity kActivities[] = {
        {"Blank", &Chooser::m_BlankColoringPagePanel, Blank, "", AppData::BlankPagesSelectionScreen, "ScribblePad",
         "GameNumber --Blank--> "},
        {"ColoringPages", &Chooser::m_ColoringPagePanel, Free, "", AppData::ColoringPagesSelectionScreen,
         "ColoringPages", "GameNumber --Coloringages--> "},
        {"MagicalColoringPages", &Chooser::m_MagicalColoringPagePanel, MagicalColoring, "",
         AppData::ColoringPagesSelectionScreen, "Mandala", "GameNumber -MagicalColoringPages---> "},
        {"SpiralMandala", &Chooser::m_SpiralMandalaPanel, MagicalColoring, "SpiralMandala",
         AppData::SpiralSelectionScreen, "SpinMandala", "GameNumber -SpiralMandala---> "},
        {"DrawAndDrive", &Chooser::m_DrawAndDrivePanel, MagicalColoring, "", AppData::DrawAndDriveSelectionScreen,
         "DrawAndDrive", "GameNumber -DrawAndDrive---> "},
        {"Vozizovi", &Chooser::m_VozizoviPanel, MagicalColoring, "Vozizovi", AppData::VozizoviSelectionScreen,
         "ScrivelWheel", "GameNumber --Vozizovi--> "},
        {"Trail", &Chooser::m_TrailPanel, MagicalColoring, "Trail", AppData::TrailSelectionScreen, "Trail",
         "GameNumber --Trail--> "},
        {"Linescene", &Chooser::m_Dottedline, MagicalColoring, "Linescene", AppData::Linescene, "Dotted Line",
         "GameNumber --Linescene--> "},
        {"WiggelLine", &Chooser::m_WiggelLine, MagicalColoring, "WiggelLine", AppData::WiggelLine, "WiggelLine",
         "GameNumber ----> "},
        {"GridMultiDraw", &Chooser::m_GridMultiPanel, MagicalColoring, "GridMultiDraw", AppData::GridMultiDrawScreen,
         "GridMultiDraw", ""},
        {"BalloonSplat", &Chooser::m_Balloonsplat, MagicalColoring, "BalloonSplat", AppData::BalloonSplat,
         "BalloonSplat", ""},
        {"AR", &Chooser::m_ARPanel, AR, "", AppData::ARScene, "AR", ""},
    };
    const Activity* match = std::ranges::find(kActivities, category, &Activity::name);
    return match == std::end(kActivities) ? nullptr : match;
}

void CategorySelectionScreen::SetTile(std::string_view category, Object& tile) {
    if (const Activity* activity = Find(category)) this->*activity->tile = tile;
}

Routine CategorySelectionScreen::Open() {
    constexpr int kLaunchesPerRatePrompt = 5;
    ShowBannerAbove(*panel);
    m_ARInstallPermissionPopup->m_Scale = Vec3(0);
    ClosePleaseWaitPopup();
    co_await EndOfFrame();

    if (!ArIs(ArSession::State::Ready) && !ArIs(ArSession::State::NeedsInstall)) HideTilesThatNeedAr();
    SceneTransitionManager::Instance->RevealScene();
    if (GameNumber != 0 && GameNumber % kLaunchesPerRatePrompt == 0) RateUsPopup::Instance->ShowRatePopup(nullptr);
}

// A device that cannot do AR is taken to be too slow for the two particle-heavy activities as well.
void CategorySelectionScreen::HideTilesThatNeedAr() {
    for (const auto& tile : {m_ARPanel, m_GridMultiPanel, m_TrailPanel}) tile->SetActive(false);
    m_Balloonsplat->SetParent(m_TrailPanel->Parent());
    m_GridMultiPanel->Parent()->SetActive(false);
}

void CategorySelectionScreen::SelectCategory(std::string_view category) {
    const Activity* activity = Find(category);
    if (!activity || IsLeaving()) return;
    const bool launches = !activity->NeedsAr() || ArIs(ArSession::State::Ready);
    if (launches) BeginLeaving();
    kit::Shake(*this, *(this->*activity->tile)).OnComplete([this, activity, launches] {
        // Another tile may have been chosen while this one shook.
        if (launches || !IsLeaving()) Choose(*activity);
    });
}

void CategorySelectionScreen::Choose(const Activity& activity) {
    AppData::SelectedCategory = activity.category;
    AppData::MainCategory = activity.mainCategory;
    if (activity.NeedsAr()) {
        AppData::SelectedScrivelImage.clear();
        Log::Debug("AR availability: {}", ArSession::NameOf(ArSession::Get().GetState()));
        if (ArIs(ArSession::State::NeedsInstall)) AskToInstall();
        if (!ArIs(ArSession::State::Ready)) return;
    }
    BeginLeaving();
    SceneTransitionManager::Instance->GoToScene(activity.scene, false);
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
    tween::Scale(*this, *m_ARInstallPermissionPopup, 0, kQuestionSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        m_ARInstallPermissionPanel->SetActive(false);
    });
}

void CategorySelectionScreen::InstallARCore() {
    m_ARPleaseWaitPanel->SetActive(true);
    Tween::StopAll(*m_ARInstallPermissionPopup);
    m_ARInstallPermissionPopup->m_Scale = Vec3(0);
    if (!m_Install.IsRunning()) m_Install = StartRoutine(Install());
}

Routine CategorySelectionScreen::Install() {
    co_await ArSession::Get().Install();
    co_await Until([] { return ArIs(ArSession::State::Ready); });
    m_ARPleaseWaitPanel->SetActive(false);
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
        AppData::SelectedCategory = SpritesData::Category::MagicalColoring;
        AppData::MainCategory = m_MainCategory;
        AppDataHandler::PREVIOUS_SCENE = AppData::CategorySelectionScreen;
        SceneTransitionManager::Instance->GoToScene(m_Scene, false);
    });
}

}  // namespace Quorlin

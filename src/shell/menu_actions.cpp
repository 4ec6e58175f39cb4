#include "shell/menu_actions.h"

#include "ads/ads_handler.h"
#include "engine/core/world.h"
#include "frame/scene_transition_manager.h"
#include "platform/links.h"
#include "shell/menu_layout.h"
#include "shell/shell_settings.h"

namespace Quorlin {

namespace {

/// An object of the scene that is being left, so it empties when the next one loads.
Handle<Object> s_LeavingMark;

/// Consent may be given or taken back while the screen shows: the panel makes room exactly while there are ads.
Routine FollowTheAds(Object& panel) {
    const Vec2 underBanner = panel.m_Rect.position, raised{0, underBanner.y + menu::kRiseWithoutBanner};
    while (true) {
        const bool ready = AdsHandler::IsReady();
        panel.m_Rect.position = ready ? underBanner : raised;
        co_await Until([ready] { return AdsHandler::IsReady() != ready; });
    }
}

}  // namespace

bool IsLeaving() { return static_cast<bool>(s_LeavingMark); }

bool BeginLeaving() {
    if (IsLeaving()) return false;
    s_LeavingMark = World::Root().AddChild("Leaving");
    return true;
}

std::string CategoryKey(SpritesData::Category category) { return "Category_" + SpritesData::NameOf(category); }

void GoBackTo(const std::string& scene) {
    if (BeginLeaving()) SceneTransitionManager::Instance->GoToScene(scene, true);
}

void LowerUnderBanner(Object& panel) {
    if (AdsHandler::IsReady()) panel.m_Rect.SetOffsetMax({panel.m_Rect.OffsetMax().x, -menu::kTopUnderBanner});
}

void ShowBannerAbove(Object& panel) {
    if (AdsHandler::IsReady()) AdsHandler::ShowBanner();
    LowerUnderBanner(panel);
}

void ShowBannerOrRaise(Object& panel) {
    if (AdsHandler::IsReady()) AdsHandler::ShowBanner();
    Routine::Start(panel, FollowTheAds(panel));
}

void OpenFeedbackMail(std::string_view subject) {
    Links::Open(fmt::format("mailto:{}?subject={}&body=Hello, Here's my feedback for  Quorlin App Version: {}",
                            ShellSettings::Links().supportMail, subject, QUORLIN_VERSION));
}

}  // namespace Quorlin

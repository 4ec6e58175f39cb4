#include "shell/menu_actions.h"

#include "ads/ads_handler.h"
#include "engine/core/application.h"
#include "engine/ui/event_system.h"
#include "frame/scene_transition_manager.h"
#include "platform/links.h"
#include "shell/menu_layout.h"
#include "shell/shell_settings.h"

namespace Quorlin {

bool IsLeaving() { return !EventSystem::Current().IsEnabled(); }

bool BeginLeaving() {
    if (IsLeaving()) return false;
    EventSystem::Current().SetEnabled(false);
    return true;
}

void GoBackTo(const std::string& scene) {
    if (BeginLeaving()) SceneTransitionManager::Instance->GoToScene(scene, true);
}

bool ShowBannerAbove(Object& panel) {
    if (!AdsHandler::IsReady()) return false;
    AdsHandler::ShowBanner();
    panel.m_Rect.SetOffsetMax({panel.m_Rect.OffsetMax().x, -menu::kTopUnderBanner});
    return true;
}

void ShowBannerOrRaise(Object& panel) {
    if (AdsHandler::IsReady()) {
        AdsHandler::ShowBanner();
    } else {
        panel.m_Rect.position = {0, panel.m_Rect.position.y + menu::kRiseWithoutBanner};
    }
}

void OpenFeedbackMail(std::string_view subject) {
    Links::Get().Open(fmt::format("mailto:{}?subject={}&body=Hello, Here's my feedback for  Quorlin App Version: {}",
                                  ShellSettings::Links().supportMail, subject, Application::kVersion));
}

}  // namespace Quorlin

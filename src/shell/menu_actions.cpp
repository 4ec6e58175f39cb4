#include "shell/menu_actions.h"

#include "engine/core/world.h"
#include "frame/scene_transition_manager.h"
#include "platform/links.h"
#include "shell/shell_settings.h"

namespace Quorlin {

namespace {

/// An object of the scene that is being left, so it empties when the next one loads.
Handle<Object> s_LeavingMark;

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

void OpenFeedbackMail(std::string_view subject) {
    Links::Open(fmt::format("mailto:{}?subject={}&body=Hello, Here's my feedback for  Quorlin App Version: {}",
                            ShellSettings::Links().supportMail, subject, QUORLIN_VERSION));
}

}  // namespace Quorlin

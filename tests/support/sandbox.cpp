/*
 * Starts a player on the sandbox's folders; without a first scene it registers an empty one, loads
 * it and returns once that scene has been reached.
 */
#include "support/sandbox.h"

namespace Quorlin {

std::unique_ptr<Player> Sandbox::StartApp(Size size, bool drawsEveryFrame, const std::string& firstScene) const {
    auto player = std::make_unique<Player>(Options{DataFolder(), GalleryFolder(), SettingsPath(), size,
                                                   Window::Mode::OffScreen, 1, drawsEveryFrame, firstScene});
    if (firstScene.empty()) {
        Scenes::Register("Empty", [](Scene&) {});
        Scenes::Load("Empty");
        player->Until("Empty");
    }
    return player;
}

}  // namespace Quorlin

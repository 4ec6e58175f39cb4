#include "support/sandbox.h"

#include <cstdlib>

namespace Quorlin {

Sandbox::Sandbox() {
    std::string pattern = std::filesystem::temp_directory_path() / "quorlin-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    m_Folder = pattern;
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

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

#pragma once

#include "play/player.h"

namespace Quorlin {

/// A temporary folder for one app's data, gallery and settings, removed with this object.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    const Path& Folder() const { return m_Folder; }
    Path DataFolder() const { return m_Folder / "data"; }
    Path GalleryFolder() const { return m_Folder / "gallery"; }
    Path SettingsPath() const { return m_Folder / "settings.toml"; }

    /// Starts the app off screen in this sandbox, in an empty scene unless `firstScene` names one.
    std::unique_ptr<Player> StartApp(Size size, bool drawsEveryFrame, const std::string& firstScene = "") const;

private:
    Path m_Folder;
};

}  // namespace Quorlin

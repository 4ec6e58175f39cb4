#pragma once

#include "play/player.h"
#include "support/scratch.h"

namespace Quorlin {

/// A temporary folder for one app's data, gallery and settings, removed with this object.
class Sandbox : public TemporaryFolder {
public:
    Path DataFolder() const { return Folder() / "data"; }
    Path GalleryFolder() const { return Folder() / "gallery"; }
    Path SettingsPath() const { return Folder() / "settings.toml"; }

    /// Starts the app off screen in this sandbox, in an empty scene unless `firstScene` names one.
    std::unique_ptr<Player> StartApp(Size size, bool drawsEveryFrame, const std::string& firstScene = "") const;
};

}  // namespace Quorlin

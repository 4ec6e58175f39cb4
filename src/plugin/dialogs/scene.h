#pragma once

namespace Quorlin::VantorPlugin {

class PluginResources;

/// Gives the holder the five dialogs, in the app's look. Each is a canvas of its own at the top of the scene.
void AssignDialogTemplates(PluginResources& resources);

}  // namespace Quorlin::VantorPlugin

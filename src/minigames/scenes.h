#pragma once

namespace Quorlin {

/// Adds this folder's scenes to the list of scenes.
void RegisterMiniGameScenes();

}  // namespace Quorlin

#pragma once

namespace Quorlin {

/// Adds the drawing scene and its twin for drawing in the air to the list of scenes.
void RegisterDrawingScenes();

}  // namespace Quorlin

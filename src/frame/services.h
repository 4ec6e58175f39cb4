#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

/// Adds the frame's long-lived objects to the first scene: the transition overlay, the exit question and the music.
void AddFrameServices(Scene& scene);

}  // namespace Quorlin

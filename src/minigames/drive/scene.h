/*
 * Declares the functions that fill a Scene with the drive mini-game's screens.
 */
#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

void BuildCarDesignScene(Scene& scene);
void BuildDriveLevelScene(Scene& scene);

}  // namespace Quorlin

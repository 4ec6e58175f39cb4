/*
 * Declares the function that builds the four-cell drawing screen into a scene.
 */
#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

void BuildFourCellScene(Scene& scene);

}  // namespace Quorlin

/*
 * Declares the functions that build the two free-line screens into a scene.
 */
#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

void BuildDottedLineScene(Scene& scene);
void BuildWiggleLineScene(Scene& scene);

}  // namespace Quorlin

/*
 * Declares the function that fills a scene with the particle brush screen.
 */
#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

void BuildParticleBrushScene(Scene& scene);

}  // namespace Quorlin

/*
 * Fills a scene with either mandala drawing or a spinning disc.
 */
#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

void BuildMandalaScene(Scene& scene);
void BuildSpinDiscScene(Scene& scene);

}  // namespace Quorlin

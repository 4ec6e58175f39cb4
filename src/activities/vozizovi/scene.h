/*
 * Declares the function that fills a scene with the Vozizovi screen.
 */
#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

void BuildVozizoviScene(Scene& scene);

}  // namespace Quorlin

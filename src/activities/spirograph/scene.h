/*
 * Declares the function that fills a scene with the spirograph.
 */
#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

void BuildSpirographScene(Scene& scene);

}  // namespace Quorlin

/*
 * Declares the function that fills a Scene with the tracing screen.
 */
#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

void BuildTracingScene(Scene& scene);

}  // namespace Quorlin

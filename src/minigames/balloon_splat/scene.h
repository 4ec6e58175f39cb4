/*
 * Declares the function that fills a scene with the balloon game.
 */
#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

void BuildBalloonSplatScene(Scene& scene);

}  // namespace Quorlin

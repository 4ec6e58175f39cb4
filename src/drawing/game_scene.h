#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

/// The drawing scene: a page with its outline, stickers, tool bars and the controller that turns touches into strokes.
void BuildGameScene(Scene& scene);
/// The same controller in a dark room seen through a moving camera, drawing in the air.
void BuildArScene(Scene& scene);

}  // namespace Quorlin

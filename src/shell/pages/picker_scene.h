/*
 * Declares the builder that fills a scene with the colouring-page picker.
 */
#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

void BuildPickerScene(Scene& scene);

}  // namespace Quorlin

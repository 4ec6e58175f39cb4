#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

/// Adds this folder's scenes to the list of scenes.
void RegisterShellScenes();

/// Adds the long-lived rate prompt and analytics front to the first scene.
void AddShellServices(Scene& scene);

void BuildIntroScene(Scene& scene);
void BuildHomeScene(Scene& scene);
void BuildChooserScene(Scene& scene);
void BuildSettingsScene(Scene& scene);

}  // namespace Quorlin

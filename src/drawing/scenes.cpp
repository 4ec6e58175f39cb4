/*
 * Ties four scene names from `AppData` to the functions that build them, so that `Scenes` can make
 * a scene by name.
 */
#include "drawing/scenes.h"

#include "drawing/game_scene.h"
#include "drawing/mandala/scene.h"
#include "frame/app_data.h"

namespace Quorlin {

void RegisterDrawingScenes() {
    Scenes::Register(AppData::GameScene, BuildGameScene);
    Scenes::Register(AppData::ARScene, BuildArScene);
    Scenes::Register(AppData::MandalaScene, BuildMandalaScene);
    Scenes::Register(AppData::SpinDiscScene, BuildSpinDiscScene);
}

}  // namespace Quorlin

/*
 * Ties the scene names in AppData to the functions that build those scenes, so
 * RegisterMiniGameScenes has to run before Scenes::Load can open one by name.
 */
#include "minigames/scenes.h"

#include "engine/core/scenes.h"
#include "frame/app_data.h"
#include "minigames/balloon_splat/scene.h"
#include "minigames/drive/scene.h"
#include "minigames/tracing/scene.h"

namespace Quorlin {

void RegisterMiniGameScenes() {
    Scenes::Register(AppData::CarDesign, BuildCarDesignScene);
    Scenes::Register(AppData::DrawAndDriveLevelScreen, BuildDriveLevelScene);
    Scenes::Register(AppData::BalloonSplat, BuildBalloonSplatScene);
    Scenes::Register(AppData::TracingScene, BuildTracingScene);
}

}  // namespace Quorlin

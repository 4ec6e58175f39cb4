#include "minigames/scenes.h"

#include "engine/core/scenes.h"
#include "frame/app_data.h"
#include "minigames/tracing/scene.h"

namespace Quorlin {

void RegisterMiniGameScenes() { Scenes::Register(AppData::TracingScene, BuildTracingScene); }

}  // namespace Quorlin

#include "minigames/scenes.h"

#include "engine/core/scenes.h"
#include "frame/app_data.h"

namespace Quorlin {

void RegisterMiniGameScenes() {}

}  // namespace Quorlin

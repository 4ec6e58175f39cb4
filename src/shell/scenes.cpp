#include "shell/scenes.h"

#include "engine/core/scenes.h"
#include "frame/app_data.h"

namespace Quorlin {

void RegisterShellScenes() {
    Scenes::Register(AppData::Intro, [](Scene&) {});
}

}  // namespace Quorlin

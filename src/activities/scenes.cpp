/*
 * Registers a builder function for each of six activity scenes under its key from AppData. No
 * scene is built here.
 */
#include "activities/scenes.h"

#include "activities/free_line/scene.h"
#include "activities/grid_multi_draw/scene.h"
#include "activities/particle_brush/scene.h"
#include "activities/spirograph/scene.h"
#include "activities/vozizovi/scene.h"
#include "frame/app_data.h"

namespace Quorlin {

// Keys and builders do not match by name: TrailSelectionScreen leads to the particle brush, and
// GridMultiDrawScreen to the four cells.
void RegisterActivityScenes() {
    Scenes::Register(AppData::Vozizovi, BuildVozizoviScene);
    Scenes::Register(AppData::Spirograph, BuildSpirographScene);
    Scenes::Register(AppData::TrailSelectionScreen, BuildParticleBrushScene);
    Scenes::Register(AppData::GridMultiDrawScreen, BuildFourCellScene);
    Scenes::Register(AppData::Linescene, BuildDottedLineScene);
    Scenes::Register(AppData::WiggelLine, BuildWiggleLineScene);
}

}  // namespace Quorlin

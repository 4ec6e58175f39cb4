/*
 * Maps the choices in `AppData` to one set of control settings for the drawing scene, where the
 * first matching case wins. The selected category is tested for `AR` and `Blank` before the main
 * category, so those two are never treated as spiral pages.
 */
#include "drawing/page_mode.h"

#include "frame/app_data.h"

namespace Quorlin {

PageMode PageMode::Selected() {
    using enum SpritesData::Category;
    const auto category = AppData::SelectedCategory;
    if (category == AR) return {.backScene = AppData::CategorySelectionScreen, .isInTheAir = true};
    if (category == Blank)
        return {.backScene = AppData::BlankPagesSelectionScreen, .hasLineCount = true, .hasMirrorSwitch = true};
    if (AppData::MainCategory == "SpiralMandala") {
        return {.backScene = AppData::SpiralSelectionScreen, .startCount = 8, .hasLineCount = true, .spins = true};
    }
    return {.backScene = AppData::ColoringPagesSelectionScreen,
            .startCount = category == MagicalColoring ? 8 : 1,
            .hasOutline = !AppData::SelectedScrivelImage.empty(),
            .hasLineCount = category == MagicalColoring,
            .isMirrored = category == MirrorSprites};
}

}  // namespace Quorlin

#pragma once

#include <array>
#include <functional>

#include "frame/app_data.h"
#include "shell/chooser/category_selection_screen.h"

namespace Quorlin {

/// One activity of the chooser: its tile, what a tap on it does, and the scenes that it needs.
struct Activity {
    using Category = SpritesData::Category;

    std::string_view name;     ///< The tile's name, its picture "Tiles/{name}" and the string of `SelectCategory`.
    std::string_view caption;  ///< Under the tile's picture.
    const char* scene;         ///< The activity's own scene.
    const char* opens;         ///< Where the tile leads: the activity, or the list of its pages.
    /// The chooser's field for the tile. The tiles without one are extras: not counted for the rate prompt, nor
    /// reported, and remembered as the scene to come back to.
    Handle<Object> CategorySelectionScreen::*tile = nullptr;
    Category category = Category::MagicalColoring;  ///< For `AppData::SelectedCategory`.
    std::string_view mainCategory;                  ///< For `AppData::MainCategory`.
    std::string_view analyticsValue;                ///< Of the "category_click" event.
    std::string_view logPrefix;                     ///< Of the line that counts the launch; none when empty.

    bool IsExtra() const { return tile == nullptr; }
    bool NeedsAr() const { return category == Category::AR; }
};

/// Every activity, in the order of the chooser's tiles, two to a row. Without AR the balloons move up beside "Trail"
/// in place of "AR", and their own row goes. This table is the one place that lists the activities.
inline constexpr auto kActivities = [] {
    using enum SpritesData::Category;
    using Chooser = CategorySelectionScreen;
    return std::to_array<Activity>({
        {"Blank", "Doodle", AppData::GameScene, AppData::BlankPagesSelectionScreen, &Chooser::m_BlankColoringPagePanel,
         Blank, "", "ScribblePad", "GameNumber --Blank--> "},
        {"ColoringPages", "Colouring", AppData::GameScene, AppData::ColoringPagesSelectionScreen,
         &Chooser::m_ColoringPagePanel, Free, "", "ColoringPages", "GameNumber --Coloringages--> "},
        {"MagicalColoringPages", "Magic pages", AppData::GameScene, AppData::ColoringPagesSelectionScreen,
         &Chooser::m_MagicalColoringPagePanel, MagicalColoring, "", "Mandala", "GameNumber -MagicalColoringPages---> "},
        {"DrawAndDrive", "Draw & drive", AppData::CarDesign, AppData::DrawAndDriveSelectionScreen,
         &Chooser::m_DrawAndDrivePanel, MagicalColoring, "", "DrawAndDrive", "GameNumber -DrawAndDrive---> "},
        {"Vozizovi", "Vozizovi", AppData::Vozizovi, AppData::VozizoviSelectionScreen, &Chooser::m_VozizoviPanel,
         MagicalColoring, "Vozizovi", "ScrivelWheel", "GameNumber --Vozizovi--> "},
        {"SpiralMandala", "Spin art", AppData::GameScene, AppData::SpiralSelectionScreen,
         &Chooser::m_SpiralMandalaPanel, MagicalColoring, "SpiralMandala", "SpinMandala",
         "GameNumber -SpiralMandala---> "},
        {"Linescene", "Dots", AppData::Linescene, AppData::Linescene, &Chooser::m_Dottedline, MagicalColoring,
         "Linescene", "Dotted Line", "GameNumber --Linescene--> "},
        {"WiggelLine", "Wiggles", AppData::WiggelLine, AppData::WiggelLine, &Chooser::m_WiggelLine, MagicalColoring,
         "WiggelLine", "WiggelLine", "GameNumber ----> "},
        {"Trail", "Sparkles", AppData::TrailSelectionScreen, AppData::TrailSelectionScreen, &Chooser::m_TrailPanel,
         MagicalColoring, "Trail", "Trail", "GameNumber --Trail--> "},
        {"AR", "Air drawing", AppData::ARScene, AppData::ARScene, &Chooser::m_ARPanel, AR, "", "AR", ""},
        {"GridMultiDraw", "Four at once", AppData::GridMultiDrawScreen, AppData::GridMultiDrawScreen,
         &Chooser::m_GridMultiPanel, MagicalColoring, "GridMultiDraw", "GridMultiDraw", ""},
        {"BalloonSplat", "Balloon splat", AppData::BalloonSplat, AppData::BalloonSplat, &Chooser::m_Balloonsplat,
         MagicalColoring, "BalloonSplat", "BalloonSplat", ""},
        {"Spirograph", "Spirograph", AppData::Spirograph, AppData::SpiralSelectionScreen, nullptr, MagicalColoring,
         "Spirograph"},
        {"Tracing", "Tracing", AppData::TracingScene, AppData::TracingScene, nullptr, MagicalColoring, "Tracing"},
        {"Mandala", "Mandala", AppData::MandalaScene, AppData::MandalaScene, nullptr, MagicalColoring, "Mandala"},
        {"SpinDisc", "Spin disc", AppData::SpinDiscScene, AppData::SpinDiscScene, nullptr, MagicalColoring, "SpinDisc"},
    });
}();

/// Throws `std::runtime_error` naming the activity and the scene when a scene of the table is not registered.
void CheckActivities(const std::function<bool(const std::string&)>& isRegistered);

}  // namespace Quorlin

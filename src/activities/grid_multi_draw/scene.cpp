/*
 * Builds the four-cell screen: the division that measures the cells, the colour manager, one
 * drawing tool per cell, and the buttons. The functions here create the objects and hand them to
 * each other as handles; measuring and colouring wait until the components start. The stroke
 * parent has to exist before the tools are equipped with it, and the manager before the cells and
 * controls that fill in its fields.
 */
#include "activities/grid_multi_draw/scene.h"

#include "activities/grid_multi_draw/cell_tools.h"
#include "activities/grid_multi_draw/game_manager.h"
#include "ads/ads_handler.h"
#include "frame/kit/screens.h"

namespace Quorlin {

namespace {

void AddCells(Scene& scene, ScreenDivision& division, GameManager& manager) {
    division.border = scene.Add("Borders");
    division.borderMaterial = {
        .coloring = StrokeMaterial::Coloring::Outline, .outlineColor = {0.1f, 0.03f, 0.6f, 1}, .core = 0};
    // Each is long enough for half of the widest screen.
    constexpr Vec2 kDivider{4, 0.025f};
    const auto addDivider = [&](const char* name, float side) -> Object& {
        // At x = 2 and x = -2, each 4 long, the two dividers meet at 0 and reach from -4 to 4.
        // `ScreenDivision::Start` sets their height once the cells are measured.
        Object& divider = scene.Add(name, Vec3{side * kDivider.x / 2, 0, 0});
        divider.Add<ShapeRenderer>(kDivider, ShapeStyle{.fill = division.borderMaterial.outlineColor.GammaEncoded()},
                                   Sorting{SortingLayer::Foreground, 0});
        return divider;
    };
    division.border01 = addDivider("Divider Right", 1);
    division.border20 = addDivider("Divider Left", -1);

    // The order is upper left, upper right, lower left, lower right, as `ScreenDivision::Furnish`
    // indexes the planes. Plane, renderer and colour are pushed together because
    // `GameManager::SetMode` pairs them by index.
    for (const uint32_t rgb : {0x4a0d3f, 0x0b2a66, 0x2c0f6b, 0x07453f}) {
        Object& plane = scene.Add("Background");
        division.bgPlane.emplace_back(plane);
        manager.bgMaterialColor.emplace_back(
            plane.Add<ShapeRenderer>(Vec2(ScreenDivision::kPlaneSide), ShapeStyle{.fill = kWhite}));
        manager.setBGColor.push_back(Color::Hex(rgb));
    }
    // The position in the table matters, since the tools read fixed entries: 3, cyan, for the
    // spiral, 4, magenta, for the left-right mirror, and 5, yellow, for the dotted and physics
    // lines.
    manager.setLineColor = {theme::kOrange, theme::kGreen, theme::kViolet, theme::kCyan, theme::kMagenta,
                            theme::kYellow, theme::kPink,  theme::kLime,   kWhite};
}

void AddTools(kit::DrawingScreen& screen, Object& lineStore) {
    const auto equip = [&](CellTool& tool, Template stroke) {
        tool.linePrefab = std::move(stroke);
        tool.lineStorage = lineStore;
    };
    // Each cell gets one tool. As every tool shifts the finger's place into its own cell, a
    // gesture in one cell draws in all four.
    equip(screen.Add<DottedLineDraw>(0, 0),
          MakeLineTemplate({.pattern = StrokeMaterial::Pattern::Dots, .core = 0.16f, .tube = 0.4f, .halo = 0.85f},
                           0.13f));
    equip(screen.Add<PhysicsLineDraw>(0, 1), MakeLineTemplate({}, 0.26f));
    equip(screen.Add<SpiralLineDraw>(1, 0),
          Template("Trail", [](Object& trail) { trail.Add<TrailRenderer>().SetWidth(0.11f); }));
    equip(screen.Add<MirrorDraw>(1, 1), MakeLineTemplate({}, 0.18f));
}

/// Returns the ring that marks the choice.
Object& AddBackgroundChoice(kit::TopBar& bar, const char* name, const char* icon, GameManager& manager,
                            void (GameManager::*choose)()) {
    Button& button = bar.Add(name, icon, theme::kQuietEdge);
    button.m_OnClick.Subscribe(manager, choose);
    return kit::AddMark(button, theme::kCyan);
}

void AddControls(kit::DrawingScreen& screen, GameManager& manager) {
    screen.top.Add("Back", manager, &GameManager::GoBack);
    manager.m_BlackMark = AddBackgroundChoice(screen.top, "BlackBG", "Moon", manager, &GameManager::SetBlackBG);
    manager.m_ColorMark = AddBackgroundChoice(screen.top, "ColorBG", "Palette", manager, &GameManager::SetColorBG);
    Button& reset = screen.top.Add("Reset", manager, &GameManager::Deletealllines);
    Button& save = screen.top.Add("Save");
    screen.AddGallery(save, false);
    manager.gamePlay = screen.top.panel.AddChild("GamePlay", Anchors::Fill());
    // Under `gamePlay` both buttons disappear with a reset and come back when a background is
    // chosen.
    for (Button* button : {&reset, &save}) button->Owner().SetParent(manager.gamePlay.Get(), false);
    screen.bottom.panel.SetActive(false);
}

}  // namespace

void BuildFourCellScene(Scene& scene) {
    // The buttons have to stay in the band above the cells: in its middle, or close under the banner.
    constexpr float kPanelYWithBanner = -150, kPanelYWithoutBanner = 150;
    constexpr float kDropToMiddle = 44, kLiftToBanner = 42, kBandWithBanner = 350;
    // The constructor gets -150 - 42 = -192 when ads are ready, and otherwise 150 + 44 = 194 less
    // the banner room, while `BannerPlace` gets the plain -150 and 150 below.
    const float yWithBanner = AdsHandler::IsReady() ? kPanelYWithBanner - kLiftToBanner
                                                    : kPanelYWithoutBanner - theme::kBannerRoom + kDropToMiddle;
    kit::DrawingScreen screen(scene, {5, yWithBanner});
    auto& place = *screen.top.panel.Get<kit::BannerPlace>();
    place.yWithBanner = kPanelYWithBanner;
    place.yWithoutBanner = kPanelYWithoutBanner;
    auto& division = screen.Add<ScreenDivision>();
    division.panel = screen.top.panel;
    // This has to be set before `ScreenDivision::Start` takes the band off the screen's height.
    // Without a banner the default of 300 stays.
    if (AdsHandler::IsReady()) division.controlBand = kBandWithBanner;
    // Ahead of the tools, so that they see the colours of the present press.
    auto& manager = screen.Add<GameManager>();
    manager.parent = scene.Add("LineStore");
    AddCells(scene, division, manager);
    AddTools(screen, *manager.parent);
    AddControls(screen, manager);
}

}  // namespace Quorlin

/*
 * Builds the two drawing scenes by making their objects, putting them into the controller's
 * handles and subscribing its methods to the buttons and sliders. AddDrawingScene does the work
 * that both share; it makes the controller first, since the helpers read its m_Mode and fill its
 * handles. BuildArScene adds a room, a second handler that draws in the air, and the warning
 * dialog. Handles that the controller names in NeedParts must be filled even where a page has no
 * use for the object.
 */
#include "drawing/game_scene.h"

#include "drawing/game_scene_handler.h"
#include "engine/core/screen.h"
#include "engine/render/particles.h"
#include "engine/render/stroke.h"
#include "frame/kit/screens.h"

namespace Quorlin {
namespace {

/// Every turning surface shares the page's speed, so even the slowest still turns.
constexpr float kSlowestSpin = 2;
constexpr float kTopBarYWithBanner = -400;

using Handler = GameSceneHandler;

void AddPage(kit::DrawingScreen& screen, Handler& handler) {
    handler.m_LineManager = screen.Add<LineManager>();
    // The groups are made under the controller, and nothing turns or scales one once it is finished.
    screen.Add<StrokeShelf>();
    // The page is constructed from the line manager and the sticker board, so both must exist
    // before it.
    auto& stickers = screen.controller.AddChild("Sticker Holder").Add<StickerBoard>();
    handler.m_Page = screen.Add<Page>(*handler.m_LineManager, stickers);
    // A shade smaller than the thumbnail's square, so that all of it shows on the narrowest screen.
    Object& outline = screen.controller.AddChild("Outline");
    outline.m_Scale = Vec3(0.94f);
    handler.m_Outline = outline.Add<SpriteRenderer>();
    handler.m_Zoom = screen.Add<Zoom>(2.0f, Handler::kCameraSize);
    // The controller's Update returns early while the zoom is enabled, so a page that opened with
    // it on could not be drawn on.
    handler.m_Zoom->SetEnabled(false);
    // Turning the camera makes the page seem to spin while its stored points stay true.
    handler.wheelRot = screen.camera.Owner().Add<WheelManager>();
    handler.wheelRot->m_TurnsTheView = true;

    Object& mirrorLine = screen.controller.AddChild("MirrorLine");
    mirrorLine.m_Layer = Layer::Default;
    auto& dots = mirrorLine.Add<LineRenderer>();
    dots.m_Sorting = {SortingLayer::Background};
    dots.SetMaterial({.pattern = StrokeMaterial::Pattern::Dots, .core = 0, .covers = false});
    dots.SetColor(theme::kViolet);
    dots.SetWidth(0.16f);
    // From the bottom bar's top to below the top bar, which would show it through the gaps between its buttons.
    constexpr float kMirrorLineReach = 4.7f;
    dots.SetPoints({{0, -kMirrorLineReach, 0}, {0, kMirrorLineReach, 0}});
    handler.m_MirrorLineGameobject = mirrorLine;
}

void AddTopBar(kit::DrawingScreen& screen, Handler& handler) {
    handler.m_TopPanel = screen.top.panel;
    screen.top.Add("Back", handler, &Handler::OnBack);
    handler.m_UndoButton = screen.top.Add("Undo", handler, &Handler::UndoTrail).Owner();
    handler.m_ResetButton = screen.top.Add("Reset", handler, &Handler::ResetButton).Owner();
    // The controller needs m_ZoomButton in either mode, so in the air an empty object fills the
    // handle. m_ZoomMark then stays unset, which is why the controller tests it before each use.
    if (handler.m_Mode.isInTheAir) {
        // In the air one steps closer instead.
        handler.m_ZoomButton = screen.canvas.AddChild("NoZoom", Anchors());
    } else {
        Button& zoom = screen.top.Add("Zoom", "Zoom", theme::kQuietEdge);
        zoom.m_OnClick.Subscribe(handler, &Handler::Zoom);
        handler.m_ZoomButton = zoom.Owner();
        handler.m_ZoomMark = kit::AddMark(zoom, theme::kViolet);
    }
    screen.AddGallery(screen.top.Add("Save"), true);
    handler.m_TickButton = screen.top.Add("Finish", handler, &Handler::On_Game_Complete).Owner();

    // Starts switched on; the controller's SetUp then sets it by what MakeRoomForBanner returns.
    handler.m_DrawingRestrictions = screen.canvas.AddChild("DrawingRestrictions", Anchors::Top(theme::kBannerRoom));
    handler.m_DrawingRestrictions->Add<Graphic>();
}

void AddStickerTool(kit::DrawingScreen& screen, Handler& handler) {
    const auto [strip, remove] = kit::Strip::CreateForStickers(screen.bottom.AddTool("Stickers"));
    // AddTool has just put the sticker tool at the end of the list, so its button has to be read
    // before another tool is added.
    handler.m_StickersButton = screen.bottom.tools.m_Tools.back().button;
    handler.m_StickersContentRect = strip.Owner();
    strip.m_StickerChosen.Subscribe(handler, &Handler::AddSticker);
    remove.m_OnClick.Subscribe(handler, &Handler::DeleteSticker);
}

void AddBottomBar(kit::DrawingScreen& screen, Handler& handler) {
    auto& colors = kit::Strip::Create(screen.bottom.AddTool("Color"));
    colors.AddBrushColors(AllColorNames(), kRainbow);
    colors.m_ColorChosen.Subscribe(handler, &Handler::SelectColor);

    // Where the sticker tool is hidden it stands last, and so leaves no gap.
    const bool offersStickers = !handler.m_Mode.spins && !handler.m_Mode.isInTheAir;
    if (offersStickers) AddStickerTool(screen, handler);
    handler.m_TrailWidthSlider = kit::AddSlider(screen.bottom.AddTool("BrushSize"), "Width", Anchors::Fill(),
                                                "Squiggle", 0.15f, 1.2f, Handler::kStartWidth);
    handler.m_TrailWidthSlider->m_OnValueChanged.Subscribe(handler, &Handler::ChangeWidth);
    if (!offersStickers) AddStickerTool(screen, handler);
    // The tool is built in both cases because the controller needs its handles; here it is only
    // hidden.
    handler.m_StickersButton->SetActive(offersStickers);
    handler.m_Tools = screen.bottom.tools;

    Button& count = screen.bottom.AddButton("LineCount", "", theme::kCyan);
    count.m_OnClick.Subscribe(handler, &Handler::ChangeNumberOfLines);
    handler.m_NumOfLinesButton = count.Owner();
    handler.m_NumberOfLines = count.Owner().AddChild("Digits", Anchors::Fill());
    // The children's names are part of the contract: SetNumberOfLines shows the child whose name
    // equals std::to_string(num) and hides the others, so they have to run from "1" to the text of
    // kMaxLines.
    for (int lines = 1; lines <= Handler::kMaxLines; ++lines) {
        kit::AddLabel(*handler.m_NumberOfLines, std::to_string(lines), Anchors::Fill(), std::to_string(lines), 72);
    }
    Button& mirror = screen.bottom.AddButton("Mirror", "Mirror", theme::kQuietEdge);
    mirror.m_OnClick.Subscribe(handler, &Handler::ActivateMirrorColoring);
    handler.m_MirrorSwitchButton = mirror.Owner();
    handler.m_MirrorMark = kit::AddMark(mirror, theme::kCyan);
}

/// A slider in the free part of the bottom bar's upper row, on pages without a sticker tool.
Slider& AddUpperSlider(kit::DrawingScreen& screen, std::string name, std::string_view icon, float rightMargin,
                       Vec3 lowStartHigh) {
    // The vector reads low, start, high, while AddSlider takes low, high, start, hence x, z, y.
    // For {0.2, 0.3, 1} the slider runs from 0.2 to 1 and starts at 0.3.
    return kit::AddSlider(screen.bottom.panel, std::move(name), Anchors::Fill(316, 190, rightMargin, 32), icon,
                          lowStartHigh.x, lowStartHigh.z, lowStartHigh.y);
}

Object& AddConfetti(Object& canvas) {
    Object& confetti = canvas.AddChild("Confetti", Anchors::At(Anchor::kTop, {0, 200}, {0, 0}));
    // The burst is 1.2 times as wide as the screen, so on a width of 1000 the pieces spread over
    // 1200. The width is read once, when the scene is built.
    confetti.Add<ParticleSystem>(ParticleSettings{.sprite = LoadSprite("Particles/Confetti"),
                                                  .colors = SwatchColors(kRainbow),
                                                  .burst = 110,
                                                  .area = {Screen::Width() * 1.2f, 380},
                                                  .lifetime = {1.8f, 2.8f},
                                                  .size = {34, 58},
                                                  .speed = {100, 700},
                                                  .direction = {230, 310},
                                                  .angle = {0, 360},
                                                  .spin = {-400, 400},
                                                  .gravity = {0, -380},
                                                  .fadeOut = 0.25f,
                                                  .additive = false});
    return confetti;
}

Handler& AddDrawingScene(Scene& scene, kit::DrawingScreen& screen) {
    auto& handler = screen.Add<Handler>();
    handler.m_Bars = screen.bars;
    handler.m_ScreenShotCamera = kit::AddScreenShotCamera(scene);
    AddPage(screen, handler);
    AddTopBar(screen, handler);
    AddBottomBar(screen, handler);
    // Made for every page, as the controller needs the handle; its Awake shows the slider only
    // where the mode spins.
    handler.m_SpiralAngleSlider =
        AddUpperSlider(screen, "SpinSpeed", "Spin", 150, {kSlowestSpin, WheelManager::kStartSpeed, 180});
    handler.m_SpiralAngleSlider->m_OnValueChanged.Subscribe(handler, &Handler::ChangeSpiralAngle);
    handler.m_Confetti = AddConfetti(screen.canvas);
    handler.m_Replayed.Subscribe(handler, &Handler::GameComplete);
    return handler;
}

/// A dim grid on floor, ceiling and walls, against which the lines can be seen to hang in space.
void AddRoom(Scene& scene) {
    constexpr Vec3 kHalfSize{2.4f, 1.6f, 2.4f};
    constexpr float kGridStep = 0.8f;
    Object& room = scene.Add("Room");
    for (int axis = 0; axis < 3; ++axis) {
        // Rounded, because a quotient that falls just under a whole number would lose a ring if it
        // were cut off. Along x it is 4.8 / 0.8 = 6 steps and along y 3.2 / 0.8 = 4, which with
        // the ring at the start makes 7 and 5 rings.
        const int lines = static_cast<int>(std::lround(2 * kHalfSize[axis] / kGridStep));
        for (int i = 0; i <= lines; ++i) {
            auto& ring = room.Add<LineRenderer>();
            ring.m_Sorting = {SortingLayer::Background};
            ring.SetMaterial({.core = 0, .halo = 0, .covers = false});
            ring.SetColor(Mix(kBlack, theme::kQuietEdge, 0.7f));
            ring.SetWidth(0.025f);
            // The first corner comes again at the end to close the ring.
            for (const Vec2 corner : {Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}) {
                // The constructor puts the ring's place along `axis` into all three components,
                // and the next two lines overwrite the other two with the corner. For axis 1 and i
                // = 0, y stays at -1.6 while z and x go to plus or minus 2.4, which draws the edge
                // of the floor.
                Vec3 point(static_cast<float>(i) * kGridStep - kHalfSize[axis]);
                point[(axis + 1) % 3] = corner.x * kHalfSize[(axis + 1) % 3];
                point[(axis + 2) % 3] = corner.y * kHalfSize[(axis + 2) % 3];
                ring.AddPoint(point);
            }
        }
    }
}

/// Lines in the air hang a hand's length from the eye, where a page's tubes and sparkles would be enormous.
void ShrinkForTheAir(Object& trail) {
    constexpr float kTube = 0.55f, kSparkles = 0.05f;
    auto& line = *trail.Get<TrailRenderer>();
    // Points must lie closer together on so small a stroke, or its curves would turn into corners:
    // a distance of 0.1 becomes 0.005.
    line.m_MinVertexDistance *= kSparkles;
    StrokeMaterial& material = line.EditMaterial();
    // The list holds pointers so that the material's own fields are scaled; a list of values would
    // scale copies.
    for (float* length : {&material.core, &material.tube, &material.halo, &material.rampLength}) *length *= kTube;
    trail.GetInChildren<ParticleSystem>()->m_Settings.ScaleBy(kSparkles);
}

}  // namespace

void BuildGameScene(Scene& scene) {
    kit::DrawingScreen screen(scene, {Handler::kCameraSize, kTopBarYWithBanner});
    AddDrawingScene(scene, screen);
}

void BuildArScene(Scene& scene) {
    kit::DrawingScreen screen(scene, {Handler::kCameraSize, kTopBarYWithBanner});
    screen.camera.m_FieldOfView = 90;
    screen.camera.m_Background = theme::kNightBottom;
    AddRoom(scene);
    Handler& handler = AddDrawingScene(scene, screen);
    // The line manager is made inside AddDrawingScene, so this has to follow it.
    handler.m_LineManager->m_AdjustTrail = ShrinkForTheAir;

    auto& air = screen.Add<ARHandler>();
    // With this handle set, SelectColor passes each new colour on to the air brush.
    handler.m_ARHandler = air;
    air.arCamera = screen.camera;
    air.m_Page = handler.m_Page;
    // The slider already drives the controller's ChangeWidth. The air handler draws with a brush
    // of its own, and UpdateTrailData leaves the width alone, so it has to hear the slider itself.
    handler.m_TrailWidthSlider->m_OnValueChanged.Subscribe(air, &ARHandler::ChangeTrailWidth);
    // The slider starts from the handler's own distance, so that the knob and the field agree
    // before the first drag.
    AddUpperSlider(screen, "Distance", "Distance", 14, {0.2f, air.distanceFromCamera, 1})
        .m_OnValueChanged.Subscribe(air, &ARHandler::OnValueChanged);

    const kit::Dialog warning = kit::AddDialog(screen.canvas, "ARWarningPanel", {760, 780});
    warning.AddMessage("Warning", "Stay close to a grown-up\nand watch your step.\nThe arrow keys look around.")
        .m_Size = 46;
    warning.AddOkay().m_OnClick.Subscribe(air, &ARHandler::CloseARWarningPopup);
    // The card waits at scale 0, from which ShowARWarningPopup lets it grow to 1.
    warning.card.m_Scale = Vec3(0);
    // The veil is what gets switched on and off, and the card is what gets scaled; swapped, the
    // closing animation would work on the wrong object.
    air.m_ARWarningPanel = warning.veil;
    air.m_ARWarningPopup = warning.card;
}

}  // namespace Quorlin

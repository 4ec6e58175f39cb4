/*
 * Builds one screen with two drawing modes, curves and polygons. The curve mode uses the screen's
 * own top and bottom bars, and the line mode has a second top bar, whose Back and Save call the
 * same curve and gallery objects. A handler keeps a list of objects for each mode and switches one
 * list on and the other off. The curve and its gallery are made first because the second bar needs
 * them, and the handler comes last because it lists what both modes have made.
 */
#include "activities/vozizovi/scene.h"

#include "activities/vozizovi/extend_line.h"
#include "activities/vozizovi/scene_handler.h"
#include "activities/vozizovi/vozizovi.h"
#include "activities/vozizovi/vozizovi_curve.h"
#include "frame/brushes.h"
#include "frame/kit/screens.h"
#include "frame/kit/strip.h"

namespace Quorlin {

namespace {

constexpr float kLineWidth = 0.25f;
/// Each mode has its own top bar.
constexpr float kCurveBarYWithBanner = -400, kLineBarYWithBanner = 300;

VozizoviCurve& AddCurveMode(Scene& scene, kit::DrawingScreen& screen) {
    auto& curve = scene.Add("CurveMode").Add<VozizoviCurve>();
    curve.AllBoxes = curve.Owner().AddChild("AllBoxes");
    curve.linePrefab = MakeLineTemplate({}, kLineWidth);
    // ExtendLine looks for DrawOn and the line on its own object, so every line made from the
    // template carries both.
    curve.linePrefab.Change("figure", [](Object& line) {
        line.Add<DrawOn>();
        line.Add<ExtendLine>();
    });
    curve.m_ScreenShotCamera = kit::AddScreenShotCamera(scene);
    curve.m_TopPanel = screen.top.panel;
    curve.m_Bars = screen.bars;

    auto& colors = kit::Strip::Create(screen.bottom.AddTool("Color"));
    colors.AddBrushColors(AllColorNames(), kRainbow);
    colors.m_ColorChosen.Subscribe(curve, &VozizoviCurve::ChangeMaterial);
    // Set here too, so that there is a material before any colour is chosen.
    curve.ChangeMaterial(kRainbow);
    // The slider starts at the width that the template was given, so the two agree until it is
    // moved.
    kit::AddSlider(screen.bottom.AddTool("BrushSize"), "Width", Anchors::Fill(), "Squiggle", 0.1f, 0.6f, kLineWidth)
        .m_OnValueChanged.Subscribe(curve, &VozizoviCurve::ChangeWidth);
    return curve;
}

GallerySnapshot& AddCurveButtons(kit::DrawingScreen& screen, VozizoviCurve& curve) {
    screen.top.Add("Back", curve, &VozizoviCurve::GoBack);
    Button& undo = screen.top.Add("Undo", curve, &VozizoviCurve::Undo);
    Button& reset = screen.top.Add("Reset", curve, &VozizoviCurve::DeleteAll);
    Button& save = screen.top.Add("Save");
    Button& finish = screen.top.Add("Finish", curve, &VozizoviCurve::On_Game_Complete);
    curve.m_Buttons = {{undo, reset, save, finish}};
    curve.m_TickButton = finish.Owner();
    // The mode button does not exist yet; BuildVozizoviScene adds it to this list later.
    curve.m_DrawingRestrictions = {undo.Owner(), reset.Owner(), save.Owner(), finish.Owner(), screen.bottom.panel};
    return screen.AddGallery(save, true);
}

Vozizovi& AddLineMode(Scene& scene) {
    auto& polygons = scene.Add("LineMode").Add<Vozizovi>();
    polygons.AllBoxes = polygons.Owner().AddChild("AllPolygons");
    polygons.linePrefab = MakeLineTemplate({}, 0.3f);
    // A colour that fails to load gets a default material, so the list keeps one entry for each
    // name, in the same order.
    for (const std::string& name : AllColorNames())
        polygons.lineMaterials.push_back(LoadMaterial(name).value_or(StrokeMaterial()));
    return polygons;
}

/// It lies on the bottom bar without being part of it, since the line mode has no such bar.
Object& AddModeButton(kit::DrawingScreen& screen, VozizovIceneHandler& handler) {
    const Anchors rect = Anchors::At(Anchor::kBottomRight, {-212, 276}, {320, theme::kButtonSize});
    // The label is empty because ShowMode writes the text, and sets the icon again, as soon as the
    // handler starts.
    Button& mode = kit::AddTextButton(screen.safeArea, "Mode", rect, "", theme::kCyan, "Polygon");
    mode.m_OnClick.Subscribe(handler, &VozizovIceneHandler::ChangeMode);
    // The handler changes these two on each switch, so the button must have both a label and an
    // image among its children.
    handler.buttonText = mode.Owner().GetInChildren<Label>();
    handler.m_ButtonIcon = mode.Owner().GetInChildren<Image>();
    screen.bars.Include(mode.Owner());
    return mode.Owner();
}

}  // namespace

void BuildVozizoviScene(Scene& scene) {
    kit::DrawingScreen screen(scene, {.topYWithBanner = kCurveBarYWithBanner});
    VozizoviCurve& curve = AddCurveMode(scene, screen);
    GallerySnapshot& gallery = AddCurveButtons(screen, curve);

    // Holds only Back and Save, as undo, reset and finish belong to the curve mode.
    kit::TopBar lineBar(screen.safeArea, kLineBarYWithBanner);
    lineBar.Add("Back", curve, &VozizoviCurve::GoBack);
    lineBar.Add("Save", gallery, &GallerySnapshot::TakeScreenShot);
    screen.bars.Include(lineBar.panel);

    auto& handler = screen.Add<VozizovIceneHandler>();
    // What is in these lists is shown in one mode only. The mode button is in neither, so it stays
    // in view in both.
    handler.curveObjects = {curve.Owner(), screen.top.panel, screen.bottom.panel};
    handler.lineObjects = {AddLineMode(scene).Owner(), lineBar.panel};
    handler.m_TopPanel = lineBar.panel;
    curve.m_DrawingRestrictions.emplace_back(AddModeButton(screen, handler));
    // When the curve signals that it is leaving, the screen goes back to the curve mode, whichever
    // mode was showing.
    curve.m_Leaving.Subscribe(handler, &VozizovIceneHandler::ShowCurveMode);
}

}  // namespace Quorlin

/*
 * Builds the tracing scene: the picture, the pen with its colour templates, the tool bars and the
 * panels, all wired to one GameSceneController. BuildTracingScene creates the pen first, since the
 * controller's constructor takes it, and AddBars and AddPanels then fill the handles that the pen
 * and the controller list in NeedParts. The colour templates must exist before the controller's
 * Start, which restores saved trails by template name. Button presses reach the controller or the
 * pen through event subscriptions.
 */
#include "minigames/tracing/scene.h"

#include "ads/ads_handler.h"
#include "engine/core/screen.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "frame/kit/screens.h"
#include "frame/ui/behaviours.h"
#include "minigames/tracing/game_scene_controller.h"

namespace Quorlin {
namespace {

using Controller = GameSceneController;

// The callback keeps switchName as a bare pointer, so pass a string literal. It has to match one
// of the names that GameSwitch compares, or the press only clicks.
void Bind(Button& button, Controller& controller, const char* switchName) {
    button.m_OnClick.Subscribe(controller, [&controller, switchName] { controller.GameSwitch(switchName); });
}

/// Here the arrows flick a strip instead of paging it.
void BindArrows(kit::Strip& strip, DrawTrail& pen, void (DrawTrail::*scroll)(float)) {
    constexpr float kForce = 1500;
    // The left arrow sets the strip's velocity to +1500 and the right arrow to -1500. Both
    // children must exist under these names, as the result of the search is used unchecked.
    for (const auto& [name, force] : {std::pair{"ArrowLeft", kForce}, {"ArrowRight", -kForce}}) {
        Event<>& click = strip.Owner().FindChild(name)->Get<Button>()->m_OnClick;
        // Drops the strip's own handler; otherwise one press would page and flick at once.
        click.Unsubscribe(strip);
        click.Subscribe(pen, std::bind_front(scroll, &pen, force));
    }
}

/// "Color_1" to "Color_19": the plain colours, a soft pink, the gradients, and the rainbow last.
void AddColors(kit::Strip& strip, DrawTrail& pen) {
    constexpr Color kSoftPink{1, 0.3f, 0.55f, 1};
    // This camera is closer than a page's.
    constexpr float kSparkleScale = 0.4f;
    const auto add = [&](const StrokeMaterial& material, const std::vector<Color>& colors) {
        // Numbered by position, so the first template is "Color_1". Saved trails refer to these
        // names, so changing the order would give old pictures other colours.
        const std::string name = fmt::format("Color_{}", pen.trailPrefabData.data.size() + 1);
        const Template prefab = MakeTrailTemplate(material);
        prefab.Change("sparkles",
                      [](Object& trail) { trail.GetInChildren<ParticleSystem>()->m_Settings.ScaleBy(kSparkleScale); });
        pen.trailPrefabData.data.push_back({name, prefab});
        strip.AddColor(name, colors);
        // Each call moves the mark on, which leaves it on the last colour, the one DrawTrail
        // starts with.
        strip.Mark(name);
    };
    std::vector<std::string> names = AllColorNames();
    // Moves the first name to the end, because TrailPrefabs::GetPrefab takes the last template for
    // the rainbow.
    std::rotate(names.begin(), names.begin() + 1, names.end());
    for (const std::string& name : names) {
        add(LoadMaterial(name).value_or(StrokeMaterial()), SwatchColors(name));
        // The soft pink has no name in the list, so it is slipped in right after the last plain
        // colour, ahead of the gradients.
        if (name == kPlainColors.back().name)
            add({.coloring = StrokeMaterial::Coloring::Outline, .outlineColor = kSoftPink}, {kSoftPink.GammaEncoded()});
    }
}

DrawTrail& AddPictureAndPen(Scene& scene, AudioSource& click) {
    // DrawTrail::IsPointerOverTrailObject looks for this very name; under another one no stroke
    // would start.
    Object& picture = scene.Add("TraceImage");
    picture.Add<SpriteRenderer>(LoadSprite("Tracing/Picture")).m_Color = theme::kText.WithAlpha(0.6f);
    picture.Add<TouchHandler>();

    // Well beyond the picture's lines, so that a wobbly hand does not lose the pen.
    auto& pen = scene.Add("DrawManager").Add<DrawTrail>(picture.Add<BoxCollider2D>(Vec2{3.6f, 3.9f}), click);
    pen.penPrefab = Template("Pen", [sprite = LoadSprite("Tracing/Pen")](Object& object) {
        object.Add<SpriteRenderer>(sprite, Sorting{SortingLayer::Effects, 1});
        // DrawTrail::Update compares this circle's bounds with the picture's box, so the pen needs
        // a collider although it meets nothing else here.
        object.Add<CircleCollider2D>(0.05f);
    });
    return pen;
}

void AddBars(kit::DrawingScreen& screen, Controller& controller) {
    DrawTrail& pen = *controller.m_Pen;
    Bind(screen.top.Add("Back"), controller, "Back");
    screen.top.Add("Undo", pen, &DrawTrail::UndoTrail);
    screen.top.Add("Reset", controller, &Controller::Restart);
    Button& zoom = screen.top.Add("Zoom");
    Bind(zoom, controller, "Zoom");
    Bind(screen.top.Add("Save"), controller, "Save");
    screen.top.Add("Finish", controller, &Controller::AfterComplete);
    controller.m_ZoomButton = zoom.Owner();
    controller.TopPanel = screen.top.panel;

    pen.scrollRectColor = kit::Strip::Create(screen.bottom.AddTool("Color"));
    AddColors(*pen.scrollRectColor, pen);
    // The pen changes colour here; the swatch in the bar follows through the second subscription
    // to the same event further down.
    pen.scrollRectColor->m_ColorChosen.Subscribe(controller, &Controller::ChangeColorCall);
    const auto [stickers, trash] = kit::Strip::CreateForStickers(screen.bottom.AddTool("Stickers"));
    stickers.m_StickerChosen.Subscribe(controller, &Controller::addSticker);
    trash.m_OnPress.Subscribe(controller, &Controller::PressTrash);
    // Restored stickers are handed to the trash too, so it has to be set before the controller's
    // Start.
    controller.m_Trash = trash.Owner().Add<DeleteSticker>();
    // The slider starts at kStartWidth, the same value as the pen's own first width, so the two
    // agree before it is touched.
    kit::AddSlider(screen.bottom.AddTool("Brush"), "Width", Anchors::Fill(), "Squiggle", 0.08f, 0.5f,
                   DrawTrail::kStartWidth)
        .m_OnValueChanged.Subscribe(pen, &DrawTrail::ChangeWidth);
    controller.m_Tools = screen.bottom.tools;

    pen.scrollRectSticker = stickers;
    BindArrows(*pen.scrollRectColor, pen, &DrawTrail::ScrollControl);
    BindArrows(stickers, pen, &DrawTrail::ScrollControlSticker);
    // Starts with the rainbow swatch to match the pen's first colour, the last in the strip.
    controller.m_Current_Color =
        kit::AddImage(screen.bottom.panel, "CurrentColor", kit::ButtonAt(Anchor::kTopRight, {-98, -98}, 100),
                      kit::SwatchSprite(SwatchColors(kRainbow)));
    pen.scrollRectColor->m_ColorChosen.Subscribe(controller, &Controller::Update_Color);

    // Anchored below the screen's edge, so that the capture's move takes all of the bar out of the picture.
    constexpr float kSunk = 120;
    Object& lower = screen.bottom.panel;
    // Anchors are fractions of the parent's height: on a safe area 1200 high, -120 / 1200 puts the
    // anchor at -0.1, which is 120 below the edge.
    lower.m_Rect.min.y = lower.m_Rect.max.y = -kSunk / screen.safeArea.LocalRect().Height();
    // The added 120 makes up for the lowered anchor, so the bar rests where it would have without
    // it. The capture's -350 then means 470 below the edge. Until Start slides it up, the bar sits
    // 120 too low.
    controller.lowerPanel_Y = lower.m_Rect.position.y + kSunk;
    controller.LowerPanel = lower;
}

void AddPanels(Object& canvas, Controller& controller) {
    controller.Frame = canvas.AddChild("Frame", Anchors::Fill(40));
    controller.Frame->Add<Panel>(ShapeStyle{.edge = theme::kMagenta, .edgeWidth = 10, .radius = 80, .glow = 36});
    // Shown only while Capture takes its screenshot.
    controller.Frame->SetActive(false);
    controller.Flash = kit::AddFlash(canvas);

    const kit::PermissionPanel permission = kit::AddPermissionPanel(canvas);
    permission.allow.m_OnClick.Subscribe(controller, &Controller::allowPermission);
    Bind(permission.deny, controller, "Permission Close");
    Bind(permission.close, controller, "Permission Close");
    controller.Permission_Panel = permission.panel;

    const kit::Dialog notice = kit::AddDialog(canvas, "MaxStickersPanel", {720, 700});
    // The number in this message has to agree with DeleteSticker::kSlots, which is also the
    // controller's limit.
    notice.AddMessage("StarFilled", "That's all six stickers!");
    Bind(notice.AddOkay(), controller, "Max Stickers");
    notice.veil.SetActive(false);
    // The handle is to the veil, so closing the notice hides it along with the dialog.
    controller.maxStickers_Panel = notice.veil;
}

}  // namespace

void BuildTracingScene(Scene& scene) {
    // The bar always comes to rest at the same anchored y. This scene leaves the banner as it finds it, so where there
    // are ads that place lies below the banner.
    const float yWithBanner = Controller::kTopPanelY - (AdsHandler::IsReady() ? 0 : theme::kBannerRoom);
    kit::DrawingScreen screen(scene, {Controller::kCameraSize, yWithBanner});
    // The upper zoom limit is the camera's normal size, so zooming only brings the picture closer.
    auto& zoom = screen.Add<Zoom>(1.0f, Controller::kCameraSize);
    auto& click = screen.Add<AudioSource>("Sounds/Click");
    auto& shutter = screen.Add<AudioSource>("Sounds/Capture");
    Object& stickers = scene.Add("Stickers");
    DrawTrail& pen = AddPictureAndPen(scene, click);
    auto& controller = screen.Add<Controller>(pen, pen.traceImage->Owner(), stickers, zoom, click, shutter);
    AddBars(screen, controller);
    AddPanels(screen.canvas, controller);
}

}  // namespace Quorlin

/*
 * Builds the object trees that the drawing screens share: camera, canvas, safe area, two bars and
 * the gallery's overlay. The bars take the icons and colours of standard buttons from one table,
 * and each tool of the lower bar is also entered in a ToolPanels list, which switches between the
 * tools' rows. DrawingScreen puts the parts together in its constructor; AddGallery, called
 * afterwards, ties a save button to the overlay and to the fading of the bars.
 */
#include "frame/kit/screens.h"

#include "engine/core/screen.h"
#include "engine/media/audio.h"

namespace Quorlin::kit {
namespace {

constexpr float kTopBarHeight = 200;
constexpr int kTopBarPlaces = 6;
constexpr float kRowHeight = 170;
constexpr float kBarMargin = 20;
constexpr float kBarPadding = 14;
constexpr float kToolPitch = 150;

struct Look {
    std::string_view key;
    const char* icon;
    Color edge;
    const char* buttonName = nullptr;
};
// The tools alone have a buttonName, and AddTool needs one. "Brush" and "BrushSize" give a button
// of the same name and look, so a bar takes one or the other.
constexpr std::array<Look, 10> kLooks{{
    {"Back", "Back", theme::kPink},
    {"Undo", "Undo", theme::kCyan},
    {"Reset", "Bin", theme::kOrange},
    {"Zoom", "Zoom", theme::kViolet},
    {"Save", "Camera", theme::kYellow},
    {"Finish", "Tick", theme::kGreen},
    {"Color", "Drop", theme::kMagenta, "ColorTool"},
    {"Stickers", "Star", theme::kYellow, "StickerTool"},
    {"BrushSize", "Squiggle", theme::kLime, "BrushTool"},
    {"Brush", "Squiggle", theme::kLime, "BrushTool"},
}};

const Look& LookOf(std::string_view key) {
    const auto look = std::ranges::find(kLooks, key, &Look::key);
    if (look == kLooks.end()) Log::Fatal(fmt::format("\"{}\" is no standard button", key));
    return *look;
}

Object& AddTopPanel(Object& parent, float yWithBanner) {
    // The panel's inset cancels the dock's, so at first it lies at the top of `parent`, with an
    // anchored y of restingY. Moving it to yWithBanner lowers it by exactly kBannerRoom: for -400,
    // from kBannerRoom - 400 to -400.
    const float restingY = yWithBanner + theme::kBannerRoom;
    Object& dock = parent.AddChild("TopDock", Anchors::Top(kTopBarHeight, restingY, 6));
    Object& panel = dock.AddChild("TopPanel", Anchors::Top(kTopBarHeight, -restingY));
    panel.Add<BannerPlace>().yWithBanner = yWithBanner;
    return panel;
}

ScreenShotPreviewHandler& AddPreview(Object& host, Object& canvas) {
    constexpr float kShare = 0.62f, kBorder = 26;
    // The border is added on both sides here and taken off again by the picture's Fill, so the
    // picture keeps the screen's proportions: a screen of 1000 by 2000 gives 620 by 1240 in a
    // frame of 672 by 1292.
    Object& panel =
        AddDialog(canvas, "ScreenshotPanel", Screen::Bounds().max * kShare + 2 * kBorder, theme::kYellow).veil;
    panel.SetActive(false);
    auto& preview = host.Add<ScreenShotPreviewHandler>();
    preview.m_ScreenshotPanel = panel;
    preview.m_PreviewImage = AddImage(panel.Child(0), "Preview", Anchors::Fill(kBorder), nullptr);
    preview.m_PreviewCanvasGroup = panel.Add<CanvasGroup>();
    preview.m_PreviewCanvasGroup->m_Alpha = 0;
    return preview;
}

}  // namespace

Camera& AddMainCamera(Scene& scene, float orthographicSize) {
    Object& object = scene.Add("Main Camera", Vec3{0, 0, -10});
    object.m_Tag = Camera::kMainTag;
    auto& camera = object.Add<Camera>();
    camera.m_OrthographicSize = orthographicSize;
    return camera;
}

Camera& AddScreenShotCamera(Scene& scene) { return scene.Add("ScreenShotCamera").Add<Camera>(); }

void AddNightSky(Object& canvas) {
    constexpr Color kTop = theme::kNightTop, kBottom = theme::kNightBottom;
    // The tint multiplies the fill, so it is the quotient of the two colours: 0.2 above and 0.1
    // below need 0.5. No colour channel of kNightTop may be zero.
    const Color tint{kBottom.r / kTop.r, kBottom.g / kTop.g, kBottom.b / kTop.b, 1};
    canvas.AddChild("Sky", Anchors::Fill()).Add<Panel>(ShapeStyle{.fill = kTop, .bottomTint = tint});
}

Object& AddSafeArea(Object& canvas) {
    return canvas.AddChild("SafeArea", Anchors{Screen::SafeArea().min / Screen::Bounds().max,
                                               Screen::SafeArea().max / Screen::Bounds().max});
}

Graphic& AddFlash(Object& canvas) {
    auto& flash = canvas.AddChild("Flash", Anchors::Fill()).Add<Panel>(ShapeStyle{.fill = kWhite});
    flash.m_Color = kClear;
    // Even while clear, the sheet would otherwise catch the touches meant for what lies under it.
    flash.m_RaycastTarget = false;
    return flash;
}

Object& AddMark(Button& button, const Color& color) {
    ShapeStyle ring = NeonStyle(color, ShapeStyle::kRound);
    ring.fill = kClear;
    return button.Owner().AddChild("Mark", Anchors::Fill()).Add<Panel>(ring).Owner();
}

PermissionPanel AddPermissionPanel(Object& canvas) {
    const Dialog question = AddDialog(canvas, "PermissionPanel", {720, 780});
    question.AddMessage("Picture", GallerySnapshot::PERMISSION_TEXT).m_Size = 52;
    question.veil.SetActive(false);
    return {question.veil, question.AddYes("Allow"), question.AddNo("Deny"), question.AddClose()};
}

TopBar::TopBar(Object& parent, float yWithBanner) : panel(AddTopPanel(parent, yWithBanner)) {}

Button& TopBar::Add(const std::string& name) { return Add(name, LookOf(name).icon, LookOf(name).edge); }

Button& TopBar::Add(std::string name, std::string_view icon, const Color& edge) {
    Button& button = AddRoundButton(panel, std::move(name), {}, icon, edge);
    // Each new button moves the earlier ones, so the whole row is laid out again. With three
    // buttons the places are 0, 4 and 5, centred at 1/12, 9/12 and 11/12 of the width. A seventh
    // button would push the second onto the first.
    for (int i = 0; i < panel.ChildCount(); ++i) {
        const int place = i == 0 ? 0 : kTopBarPlaces - panel.ChildCount() + i;
        panel.Child(i).m_Rect = ButtonAt({(static_cast<float>(place) + 0.5f) / kTopBarPlaces, 0.5f}, {0, -6});
    }
    return button;
}

BottomBar::BottomBar(Object& parent)
    : panel(AddCard(parent, "BottomPanel", Anchors::Bottom(kRowHeight + 2 * kBarPadding, kBarMargin, kBarMargin),
                    theme::kQuietEdge)),
      tools(panel.Add<ToolPanels>()) {}

Object& BottomBar::AddRow(std::string name) {
    // Each row gets the same rectangle, so one at a time may show; for the tools' rows, ToolPanels
    // sees to that.
    return panel.AddChild(std::move(name), Anchors::Bottom(kRowHeight, kBarPadding, kBarPadding));
}

Button& BottomBar::AddUpperButton(std::string name, Vec2 corner, int place, std::string_view icon, const Color& edge) {
    constexpr float kInset = 98;
    // The card grows from 198 to 354, two rows with a padding under each, at the first upper
    // button. Later calls set the same height again.
    panel.m_Rect.size.y = 2 * (kRowHeight + kBarPadding) - kBarPadding;
    // The last factor is 1 at a left corner and -1 at a right one, so places count inwards from
    // either side: place 2 lies at 398 or at -398.
    const float x = (kInset + static_cast<float>(place) * kToolPitch) * (1 - 2 * corner.x);
    return AddRoundButton(panel, std::move(name), ButtonAt(corner, {x, -kInset}), icon, edge);
}

Object& BottomBar::AddTool(const std::string& toolName) {
    const Look& look = LookOf(toolName);
    // The place is the number of tools so far, so the button has to be made before push_back
    // below.
    Button& button = AddUpperButton(look.buttonName, Anchor::kTopLeft, static_cast<int>(tools.m_Tools.size()),
                                    look.icon, theme::kQuietEdge);
    // Captures the component itself and not this BottomBar, which therefore need not outlive the
    // button.
    button.m_OnClick.Subscribe(tools, [&tools = tools, toolName] { tools.SelectTool(toolName); });
    Object& mark = AddMark(button, look.edge);
    Object& row = AddRow(toolName + "Panel");
    tools.m_Tools.push_back({toolName, button.Owner(), mark, row});
    return row;
}

Button& BottomBar::AddButton(std::string name, std::string_view icon, const Color& edge) {
    return AddUpperButton(std::move(name), Anchor::kTopRight, m_RightButtons++, icon, edge);
}

// Members are initialised in the order of their declaration, and later ones use earlier ones: the
// safe area needs the canvas, and both bars need the safe area. Reordering them in the class would
// break this.
DrawingScreen::DrawingScreen(Scene& scene, const Options& options)
    : camera(AddMainCamera(scene, options.cameraSize)),
      controller(scene.Add("Controller")),
      canvas(Canvas::Create("Canvas")),
      safeArea(AddSafeArea(canvas)),
      bars(controller.Add<ToolBars>()),
      top(safeArea, options.topYWithBanner),
      bottom(safeArea) {
    controller.m_Layer = Layer::PostProcess;
    bars.Include(top.panel);
    bars.Include(bottom.panel);
}

GallerySnapshot& DrawingScreen::AddGallery(Button& saveButton, bool withFlash) {
    constexpr int kAboveTheScreen = 100;
    Object& overlay = Canvas::Create("Gallery", kAboveTheScreen);
    overlay.Add<AudioSource>("Sounds/Capture");
    auto& gallery = overlay.Add<GallerySnapshot>();
    saveButton.m_OnClick.Subscribe(gallery, &GallerySnapshot::TakeScreenShot);
    gallery.m_SaveButton = saveButton.Owner();
    // The handle, unlike `this`, does not tie the callback to the lifetime of the DrawingScreen.
    gallery.m_HideTools = [toolBars = Handle(bars)] { toolBars->Hide(); };
    gallery.m_ShowTools = [toolBars = Handle(bars)] { toolBars->Show(); };

    gallery.m_Shield = overlay.AddChild("Shield", Anchors::Fill());
    gallery.m_Shield->Add<Graphic>();
    gallery.m_Shield->SetActive(false);
    gallery.m_Preview = AddPreview(overlay, overlay);
    if (withFlash) gallery.m_Flash = AddFlash(overlay);

    const PermissionPanel question = AddPermissionPanel(overlay);
    question.allow.m_OnClick.Subscribe(gallery, &GallerySnapshot::AskForPermission);
    gallery.m_PermissionPanel = question.panel;
    gallery.m_AllowPermission = question.allow.Owner();
    gallery.m_DenyPermission = question.deny.Owner();
    gallery.m_ClosePermission = question.close.Owner();
    // Refusing and closing do the same: the panel goes and nothing is asked.
    for (Button* closer : {&question.deny, &question.close})
        closer->m_OnClick.Subscribe(gallery, &GallerySnapshot::ClosePermissionPanel);
    return gallery;
}

}  // namespace Quorlin::kit

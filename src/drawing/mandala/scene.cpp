#include "drawing/mandala/scene.h"

#include "ads/ads_handler.h"
#include "drawing/mandala/button_actions.h"
#include "drawing/mandala/hirearchy_manager.h"
#include "drawing/mandala/palette.h"
#include "drawing/mandala/screen_parts.h"
#include "drawing/wheel_manager.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_renderer.h"
#include "frame/app_data.h"
#include "frame/brushes.h"
#include "frame/kit/screens.h"

namespace Quorlin {
namespace {

using Action = ButtonEventManager::AvailableButtonActions;
using ButtonKind = ButtonInputManager::AvailableObjectTypes;

constexpr float kCameraSize = 8;
constexpr float kPixelsPerUnit = Screen::kHeight / 2 / kCameraSize;
constexpr const char* kColors = "FF0000#FF6502#FFB300#FFF102#B8FF2B#00FF00#02FFE0#2B9BFF#2B34FF#8A00FD#FD00D4#FFFFFF";
constexpr int kFirstCopyCount = 8;
constexpr float kTopBarHeight = 200;

// The column, in world units. Its swatches and its backing lie on layers of their own, so one press reaches both.
constexpr float kColumnRoom = 1.4f, kColumnWidth = 1.2f, kColumnY = -0.95f;
constexpr float kSwatchPitch = 1.1f, kWrapLimit = 6.65f, kSelectorY = kSwatchPitch / 2;
constexpr Layer kSwatchLayer = Layer::Stickers, kPalletLayer = Layer::UI;

/// Half the width of what lies left of the column. The world's origin is in the middle of it.
float HalfPageWidth() { return (Screen::Width() / kPixelsPerUnit - kColumnRoom) / 2; }

Template SwatchTemplate() {
    return {"Swatch", [sprite = kit::SwatchSprite({kWhite})](Object& swatch) {
                swatch.m_Tag = ColorSelectionHandler::kSwatchTag;
                swatch.m_Layer = kSwatchLayer;
                swatch.Add<SpriteRenderer>(sprite, Sorting{SortingLayer::Effects, 2});
                swatch.Add<BoxCollider2D>(Vec2{kColumnWidth, kSwatchPitch});
                swatch.Add<ButtonInputManager>(ButtonKind::Object2d, LayerMask{kSwatchLayer});
                auto& glide = swatch.Add<ColorButtonDataHolder>();
                glide.scrollTraceSpeed = 8;
                glide.scrollTarget = kSelectorY;
            }};
}

/// What the two scenes have in common.
class MandalaScreen {
public:
    MandalaScreen(Scene& scene, const Template& line)
        : camera(kit::AddMainCamera(scene, kCameraSize)),
          controller(scene.Add("Controller")),
          safeArea(kit::AddSafeArea(Canvas::Create("Canvas"))),
          ui(controller.Add<UIManager2>()),
          m_Buttons(controller.Add<ButtonEventManager>()),
          m_TopBar(safeArea.AddChild("TopPanel", Anchors::Top(kTopBarHeight))) {
        camera.Owner().SetPosition(Vec2{kColumnRoom / 2, 0});
        controller.Add<MobileInputManager>();
        controller.Add<UndoRedoManager>();
        controller.Add<MandalaFrame>(m_TopBar);
        auto& brushes = controller.Add<StrokeFilters>();
        brushes.OverrideLinePrefab = true;
        brushes.LinePrefab = line;
        StrokeColorGenerator{.targetFilter = brushes, .hexcodeStr = kColors, .NumberOFLines = kFirstCopyCount}
            .GenerateStrokeColors();
    }

    /// A round button at one of `places` spread over the width left of the column.
    static Object& AddButton(Object& bar, std::string name, int places, std::string_view icon, const Color& edge) {
        const float pitch = (bar.ScreenRect().Width() - kColumnRoom * kPixelsPerUnit) / static_cast<float>(places);
        const Vec2 offset{(static_cast<float>(bar.ChildCount()) + 0.5f) * pitch + 6, -6};
        return kit::AddRoundButton(bar, std::move(name), kit::ButtonAt(Anchor::kLeft, offset), icon, edge).Owner();
    }

    void AddTopBar(Action undo, Action clear, Action recolor, const char* otherScene, std::string_view otherIcon) {
        const auto add = [this](const char* name, std::string_view icon, const Color& edge, Action action,
                                int index = 0) {
            auto& button = AddButton(m_TopBar, name, 5, icon, edge).Add<ButtonInputManager>(ButtonKind::UIObject);
            m_Buttons.ButtonList.push_back({button, {action}, index});
        };
        add("Back", "Back", theme::kPink, Action::SetScene, Scenes::BuildIndexOf(AppData::CategorySelectionScreen));
        add("Undo", "Undo", theme::kCyan, undo);
        add("Reset", "Bin", theme::kOrange, clear);
        add("Background", "Palette", theme::kYellow, recolor);
        add(otherScene, otherIcon, theme::kViolet, Action::SetScene, Scenes::BuildIndexOf(otherScene));
    }

    ColorSelectionHandler& AddPalette(Scene& scene) {
        Object& palette = scene.Add("Palette", Vec3{HalfPageWidth() + kColumnWidth / 2 + 0.04f, kColumnY, 0});

        // The column has to hear of a press before the backing allows it to scroll. The swatches then stay touchable,
        // so the same press can still turn out to be a tap.
        Object& column = palette.AddChild("Column");
        auto& scroll = column.Add<CustomScrollManager>();
        scroll.UseLocalAxis = true;
        scroll.scrollSenstivity = 10;
        scroll.scrollDragDist = 14;
        scroll.ChildSpacing = kSwatchPitch;
        scroll.topScrollLimit = kWrapLimit;
        scroll.bottomScrollLimit = -kWrapLimit;
        auto& layout = column.Add<HirearchyManager>();
        layout.ChildSpacing = kSwatchPitch;
        layout.ChildSortAxis = HirearchyManager::SortingAxis::Y;
        layout.AutoAlignInCenter = true;
        layout.ObjectsToActOn = {column};
        ui.generateFilterUI = true;
        ui.filterUIPref = SwatchTemplate();
        ui.filterParentObj = column;

        const Vec2 size{kColumnWidth, 2 * kWrapLimit + 0.3f};
        Object& pallet = palette.AddChild("Pallet");
        pallet.m_Tag = ColorButtonDataHolder::kPalletTag;
        pallet.m_Layer = kPalletLayer;
        pallet.Add<ShapeRenderer>(
            size,
            ShapeStyle{
                .fill = theme::kCard, .edge = theme::kQuietEdge, .edgeWidth = 0.04f, .radius = ShapeStyle::kRound},
            Sorting{SortingLayer::Effects, 1});
        pallet.Add<BoxCollider2D>(size);
        m_Buttons.ButtonList.push_back({pallet.Add<ButtonInputManager>(ButtonKind::Object2d, LayerMask{kPalletLayer}),
                                        {Action::EnablePalletScroll}});

        Object& selector = palette.AddChild("Selector", Vec3{0, kSelectorY, 0});
        selector.Add<CircleCollider2D>(0.02f).m_IsTrigger = true;
        selector.Add<Rigidbody2D>().m_IsKinematic = true;
        Object& ring = palette.AddChild("Ring");
        ring.Add<ShapeRenderer>(Vec2(1.06f),
                                ShapeStyle{.edge = theme::kText, .edgeWidth = 0.06f, .radius = ShapeStyle::kRound},
                                Sorting{SortingLayer::Effects, 3});
        column.Add<ColumnLook>(ring, selector);
        return selector.Add<ColorSelectionHandler>();
    }

    Camera& camera;
    Object& controller;
    Object& safeArea;
    UIManager2& ui;

private:
    ButtonEventManager& m_Buttons;
    Object& m_TopBar;
};

/// A flower with a petal for each copy.
Sprite PetalSprite(int petals) {
    std::string svg = R"(<svg width="100" height="100" viewBox="-50 -50 100 100">)";
    for (int petal = 0; petal < petals; ++petal) {
        svg += fmt::format(R"svg(<ellipse cy="-29" rx="{}" ry="19" fill="#fff" transform="rotate({})"/>)svg",
                           46 / petals, 360 * petal / petals);
    }
    return Picture::FromSvg("Petals", svg + "</svg>", Picture::Finish::Plain);
}

void AddBrushButtons(MandalaScreen& screen) {
    constexpr std::array kCounts{4, 6, kFirstCopyCount, 12};
    auto& picker = screen.controller.Add<CopyCountPicker>();
    Object& bar = screen.safeArea.AddChild("BottomPanel", Anchors::Bottom(200, 16));
    for (const int copies : kCounts) {
        Object& button =
            MandalaScreen::AddButton(bar, fmt::format("Brush {}", copies), kCounts.size(), "", theme::kQuietEdge);
        Object& mark = button.AddChild("Mark", Anchors::Fill());
        mark.Add<Panel>(kit::NeonStyle(theme::kLime, ShapeStyle::kRound));
        mark.SetActive(copies == kFirstCopyCount);
        kit::AddImage(button, "Icon", Anchors::Fill(22), PetalSprite(copies), theme::kText);
        picker.m_Choices.push_back({copies, mark});
        button.Get<Button>()->m_OnClick.Subscribe(picker, [&picker, copies] { picker.Choose(copies); });
    }
}

std::vector<Color> DarkGrounds(const Color& first) {
    return {first, Color::Hex(0x24104f), Color::Hex(0x062447), Color::Hex(0x05302a), Color::Hex(0x3a0a2a)};
}

/// The disc's edge, and a ring of dots that shows it turning while it is empty. The edge is round and drawn upright
/// over the face, below the page, so that a turn repaints only around the dots.
void AddRim(Object& disc, float radius) {
    constexpr int kSegments = 120, kDots = 24;
    const auto addLine = [&disc](const Color& color, float width) -> LineRenderer& {
        auto& line = disc.Add<LineRenderer>();
        line.m_WorldSpace = false;
        line.m_Sorting.order = -1;
        line.SetColor(color);
        line.SetWidth(width);
        return line;
    };
    LineRenderer& edge = addLine(theme::kViolet, 0.22f);
    edge.m_Sorting = {SortingLayer::Default, 1};
    edge.m_Upright = true;
    for (int i = 0; i <= kSegments; ++i) edge.AddPoint({Direction(360.0f * i / kSegments) * radius, 0});
    for (int i = 0; i < kDots; ++i) {
        addLine(theme::EdgeColor(i), 0.24f).AddPoint({Direction(360.0f * i / kDots) * (radius - 0.22f), 0});
    }
}

/// As large as fits left of the column and below the top bar, which the banner pushes down when it shows.
float DiscRadius() {
    constexpr float kSideGap = 0.16f, kTopGap = 0.3f;
    const float bar = kTopBarHeight + (AdsHandler::IsReady() ? theme::kBannerRoom : 0);
    return std::min(HalfPageWidth() - kSideGap, (Screen::kHeight / 2 - bar) / kPixelsPerUnit - kTopGap);
}

Object& AddDisc(Scene& scene, const Color& color) {
    const float radius = DiscRadius();
    constexpr const char* kSvg =
        R"(<svg width="{0}" height="{0}" viewBox="0 0 100 100"><circle cx="50" cy="50" r="50" fill="#fff"/></svg>)";
    Object& disc = scene.Add("Disc");
    disc.m_Tag = SpiralLineManager::kWheelTag;
    const long pixels = std::lround(2 * radius * Picture::kPixelsPerUnit);
    auto& face = disc.Add<SpriteRenderer>(Picture::FromSvg("Disc", fmt::format(kSvg, pixels), Picture::Finish::Plain));
    face.m_Color = color;
    face.m_Upright = true;
    disc.Add<CircleCollider2D>(radius);
    disc.Add<WheelManager>();
    AddRim(disc, radius);
    return disc;
}

}  // namespace

void BuildMandalaScene(Scene& scene) {
    const Template line = PlainTrailTemplate();
    line.Change("width", [](Object& trail) { trail.Get<TrailRenderer>()->SetWidth(0.28f); });
    MandalaScreen screen(scene, line);
    screen.ui.CamerasInScene = {screen.camera.Owner()};
    screen.ui.AvailableBGColor = DarkGrounds(kBlack);

    // A round surface as wide as the room left of the column: every copy of a stroke on it stays in view, and none
    // goes under the column or off the other edge. A faint ring shows where it ends.
    constexpr float kRimGap = 0.1f;
    const float radius = HalfPageWidth() - kRimGap;
    Object& surface = scene.Add("Surface");
    surface.m_Tag = LineCreationManager::kSurfaceTag;
    surface.Add<CircleCollider2D>(radius);
    surface.Add<ShapeRenderer>(Vec2(2 * radius),
                               ShapeStyle{.edge = theme::kQuietEdge, .edgeWidth = 0.04f, .radius = ShapeStyle::kRound},
                               Sorting{SortingLayer::Background, 0});
    auto& pens = scene.Add("Lines").Add<LineCreationManager>();
    pens.CurtLevel = LineCreationManager::AvailableLevels::GlowMandala;
    pens.DrawOnMaskObject = true;

    screen.AddPalette(scene);
    screen.AddTopBar(Action::UndoAction, Action::ClearDrawing, Action::ChangeBGColor, AppData::SpinDiscScene, "Disc");
    AddBrushButtons(screen);
}

void BuildSpinDiscScene(Scene& scene) {
    MandalaScreen screen(scene,
                         {"Pen", [](Object& pen) { pen.AddChild("Trail").Add<TrailRenderer>().SetWidth(0.24f); }});
    screen.camera.m_Background = theme::kNightBottom;
    screen.ui.AvailableBGColor = DarkGrounds(kBlack);

    Object& disc = AddDisc(scene, kBlack);
    screen.camera.m_PageCarrier = disc;
    screen.controller.Add<SpiralLineManager>().wheelObj = disc;
    screen.controller.Add<SpiralUIManager>().DiscObj = disc;

    screen.AddPalette(scene).isSpiralLevel = true;
    screen.AddTopBar(Action::SpiralUndo, Action::ClearSpinningDisc, Action::ChangeSpiralDiscColor,
                     AppData::MandalaScene, "Mandala");
}

}  // namespace Quorlin

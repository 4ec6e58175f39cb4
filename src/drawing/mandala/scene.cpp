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
constexpr float kTopBarHeight = 200, kBottomBarHeight = 200, kBottomBarGap = 16;

// The column, in world units. Its swatches and its backing lie on layers of their own, so one press reaches both.
constexpr float kColumnRoom = 1.4f, kColumnWidth = 1.2f, kColumnInset = 0.76f;
constexpr float kSwatchPitch = 1.1f, kWrapLimit = 6.65f, kSelectorY = kSwatchPitch / 2;
/// The backing reaches this far beyond the column's window.
constexpr float kBackingMargin = 0.2f;
constexpr Layer kSwatchLayer = Layer::Stickers, kPalletLayer = Layer::UI;

/// Where the disc and the column go, in world units from the screen's bottom left corner.
///
/// The disc is as large as the screen's width and the room under the top bar allow, while the column, in the corner
/// below and beside it, still shows a few colours. Where a slightly smaller disc lets the column show more, it does: on
/// a wide screen the disc then moves to the left, so that the column runs up beside it.
struct Layout {
    float radius = 0;
    Vec2 disc{0};
    /// The ends of the column's room, and how many swatches its window shows.
    float columnBottom = 0, columnTop = 0;
    int shown = 0;

    /// A mandala's brush buttons lie in a bar below the disc.
    static Layout Of(int swatches, bool bottomBar) {
        constexpr int kFewestShown = 5;
        constexpr float kMostShrink = 0.03f;
        const Layout least = Largest(kFewestShown, bottomBar);
        for (int shown = swatches; shown > kFewestShown; --shown) {
            const Layout fuller = Largest(shown, bottomBar);
            if (fuller.radius >= least.radius * (1 - kMostShrink)) return fuller.Showing(swatches);
        }
        return least.Showing(swatches);
    }

private:
    /// The largest disc beside a column that shows at least `shown` swatches; on a screen too small for that, the
    /// smallest disc tried, with what its column can show.
    static Layout Largest(int shown, bool bottomBar) {
        constexpr float kSideGap = 0.16f, kTopGap = 0.3f, kColumnGap = 0.2f, kBottomGap = 0.15f, kBarGap = 0.1f;
        constexpr float kStep = 0.01f, kSmallest = 1, kScreenHeight = 2 * kCameraSize;
        const float width = Screen::Width() / kPixelsPerUnit;
        const float bar = kTopBarHeight + (AdsHandler::IsReady() ? theme::kBannerRoom : 0);
        const float top = kScreenHeight - bar / kPixelsPerUnit - kTopGap;
        const float bottom = bottomBar ? (kBottomBarHeight + kBottomBarGap) / kPixelsPerUnit + kBarGap : kBottomGap;
        Layout layout;
        layout.columnBottom = kBottomGap + kBackingMargin;
        for (float radius = std::min(width / 2 - kSideGap, (top - bottom) / 2); radius >= kSmallest; radius -= kStep) {
            layout.radius = radius;
            layout.disc = {kSideGap + radius, top - radius};
            // The highest the column's room can reach without coming nearer the rim than the gap.
            const float beside = width - kColumnRoom - layout.disc.x, reach = radius + kColumnGap;
            layout.columnTop = (beside >= reach ? top
                                : beside > 0    ? layout.disc.y - std::sqrt(reach * reach - beside * beside)
                                                : layout.disc.y - reach) -
                               kBackingMargin;
            layout.shown = static_cast<int>(std::floor((layout.columnTop - layout.columnBottom) / kSwatchPitch));
            if (layout.shown >= shown) break;
        }
        return layout;
    }

    Layout Showing(int swatches) const {
        Layout layout = *this;
        layout.shown = std::clamp(shown, 1, swatches);
        return layout;
    }
};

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
    /// The disc lies at the world's origin, so that strokes turn about its middle.
    MandalaScreen(Scene& scene, const Template& line, bool bottomBar)
        : camera(kit::AddMainCamera(scene, kCameraSize)),
          controller(scene.Add("Controller")),
          safeArea(kit::AddSafeArea(Canvas::Create("Canvas"))),
          ui(controller.Add<UIManager2>()),
          m_Buttons(controller.Add<ButtonEventManager>()),
          m_TopBar(safeArea.AddChild("TopPanel", Anchors::Top(kTopBarHeight))) {
        controller.Add<MobileInputManager>();
        controller.Add<UndoRedoManager>();
        controller.Add<MandalaFrame>(m_TopBar);
        auto& brushes = controller.Add<StrokeFilters>();
        brushes.OverrideLinePrefab = true;
        brushes.LinePrefab = line;
        StrokeColorGenerator{.targetFilter = brushes, .hexcodeStr = kColors, .NumberOFLines = kFirstCopyCount}
            .GenerateStrokeColors();
        layout = Layout::Of(static_cast<int>(brushes.StrokesType.size()), bottomBar);
        camera.Owner().SetPosition(Vec2{Screen::Width() / kPixelsPerUnit / 2, kCameraSize} - layout.disc);
    }

    /// A round button at one of `places` spread over the bar's width, or over the part left of the column.
    static Object& AddButton(Object& bar, std::string name, int places, std::string_view icon, const Color& edge,
                             bool besideColumn) {
        const float room = bar.ScreenRect().Width() - (besideColumn ? kColumnRoom * kPixelsPerUnit : 0);
        const float pitch = room / static_cast<float>(places);
        const Vec2 offset{(static_cast<float>(bar.ChildCount()) + 0.5f) * pitch + 6, -6};
        return kit::AddRoundButton(bar, std::move(name), kit::ButtonAt(Anchor::kLeft, offset), icon, edge).Owner();
    }

    void AddTopBar(Action undo, Action clear, Action recolor, const char* otherScene, std::string_view otherIcon) {
        const auto add = [this](const char* name, std::string_view icon, const Color& edge, Action action,
                                int index = 0) {
            auto& button =
                AddButton(m_TopBar, name, 5, icon, edge, false).Add<ButtonInputManager>(ButtonKind::UIObject);
            m_Buttons.ButtonList.push_back({button, {action}, index});
        };
        add("Back", "Back", theme::kPink, Action::SetScene, Scenes::BuildIndexOf(AppData::CategorySelectionScreen));
        add("Undo", "Undo", theme::kCyan, undo);
        add("Reset", "Bin", theme::kOrange, clear);
        add("Background", "Palette", theme::kYellow, recolor);
        add(otherScene, otherIcon, theme::kViolet, Action::SetScene, Scenes::BuildIndexOf(otherScene));
    }

    ColorSelectionHandler& AddPalette(Scene& scene) {
        // The window shows the swatch at the selector and as many on either side as it can, and lies in the middle
        // of the column's room.
        const int above = (layout.shown - 1) / 2, below = layout.shown - 1 - above;
        const float windowTop = kSelectorY + (static_cast<float>(above) + 0.5f) * kSwatchPitch;
        const float windowBottom = kSelectorY - (static_cast<float>(below) + 0.5f) * kSwatchPitch;
        const float windowMiddle = (windowTop + windowBottom) / 2;
        const Vec2 place = Vec2{Screen::Width() / kPixelsPerUnit - kColumnInset,
                                (layout.columnBottom + layout.columnTop) / 2 - windowMiddle} -
                           layout.disc;
        Object& palette = scene.Add("Palette", Vec3{place, 0});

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
        scroll.ShowOnly(windowTop, windowBottom);
        auto& layout = column.Add<HirearchyManager>();
        layout.ChildSpacing = kSwatchPitch;
        layout.ChildSortAxis = HirearchyManager::SortingAxis::Y;
        layout.AutoAlignInCenter = true;
        layout.ObjectsToActOn = {column};
        ui.generateFilterUI = true;
        ui.filterUIPref = SwatchTemplate();
        ui.filterParentObj = column;

        const Vec2 size{kColumnWidth, windowTop - windowBottom + 2 * kBackingMargin};
        Object& pallet = palette.AddChild("Pallet", Vec3{0, windowMiddle, 0});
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
    Layout layout;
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
    Object& bar = screen.safeArea.AddChild("BottomPanel", Anchors::Bottom(kBottomBarHeight, kBottomBarGap));
    for (const int copies : kCounts) {
        Object& button =
            MandalaScreen::AddButton(bar, fmt::format("Brush {}", copies), kCounts.size(), "", theme::kQuietEdge, true);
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

Object& AddDisc(Scene& scene, const Color& color, float radius) {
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
    MandalaScreen screen(scene, line, true);
    screen.ui.CamerasInScene = {screen.camera.Owner()};
    screen.ui.AvailableBGColor = DarkGrounds(kBlack);

    // A round surface as large as the layout's disc: every copy of a stroke on it stays in view, and none goes under
    // the column or off the other edge. A faint ring shows where it ends.
    const float radius = screen.layout.radius;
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
    MandalaScreen screen(
        scene, {"Pen", [](Object& pen) { pen.AddChild("Trail").Add<TrailRenderer>().SetWidth(0.24f); }}, false);
    screen.camera.m_Background = theme::kNightBottom;
    screen.ui.AvailableBGColor = DarkGrounds(kBlack);

    Object& disc = AddDisc(scene, kBlack, screen.layout.radius);
    screen.camera.m_PageCarrier = disc;
    screen.controller.Add<SpiralLineManager>().wheelObj = disc;
    screen.controller.Add<SpiralUIManager>().DiscObj = disc;

    screen.AddPalette(scene).isSpiralLevel = true;
    screen.AddTopBar(Action::SpiralUndo, Action::ClearSpinningDisc, Action::ChangeSpiralDiscColor,
                     AppData::MandalaScene, "Mandala");
}

}  // namespace Quorlin

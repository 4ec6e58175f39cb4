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

#include <algorithm>
#include <optional>

namespace Quorlin {
namespace {

using Action = ButtonEventManager::AvailableButtonActions;
using ButtonKind = ButtonInputManager::AvailableObjectTypes;

constexpr float kCameraSize = 8;
constexpr float kPixelsPerUnit = Screen::kHeight / 2 / kCameraSize;
constexpr std::array<std::string_view, 12> kColors{"FF0000", "FF6502", "FFB300", "FFF102", "B8FF2B", "00FF00",
                                                   "02FFE0", "2B9BFF", "2B34FF", "8A00FD", "FD00D4", "FFFFFF"};
constexpr int kAllSwatches = static_cast<int>(kColors.size());
// Where a column has room for fewer, these come first: strong colours that lie far apart.
constexpr std::array<std::string_view, 12> kFirstColors{"FF0000", "FFF102", "00FF00", "2B34FF", "FD00D4", "02FFE0",
                                                        "FFFFFF", "FF6502", "8A00FD", "B8FF2B", "2B9BFF", "FFB300"};
constexpr int kFirstCopyCount = 8;
constexpr float kTopBarHeight = 200, kBottomBarGap = 16;

// The column, in world units. Its swatches and its backing lie on layers of their own, so one press reaches both.
constexpr float kColumnRoom = 1.4f, kColumnWidth = 1.2f, kColumnY = -0.95f;
constexpr float kSwatchPitch = 1.1f, kSelectorY = kSwatchPitch / 2;
// The backing reaches this far beyond the window in which swatches show.
constexpr float kBackingOverhang = 0.15f;
constexpr Layer kSwatchLayer = Layer::Stickers, kPalletLayer = Layer::UI;

/// Half the width of what lies left of the column. The world's origin is in the middle of it.
float HalfPageWidth() { return (Screen::Width() / kPixelsPerUnit - kColumnRoom) / 2; }

/// How far from the column's middle a swatch goes before it wraps to the other end. The column's swatches fill the
/// space between, so that a wrapped one takes its place beside the others.
constexpr float kWrapSlack = 0.05f;
constexpr float WrapLimit(int swatches) { return static_cast<float>(swatches) * kSwatchPitch / 2 + kWrapSlack; }

/// The colours of a column with room for `swatches`, in the order of the rainbow. An even number leaves one at the
/// selector, and that one is green.
std::string ColumnColors(int swatches) {
    std::string colors;
    for (const std::string_view color : kColors) {
        if (std::ranges::find(kFirstColors.begin(), kFirstColors.begin() + swatches, color) ==
            kFirstColors.begin() + swatches)
            continue;
        colors += (colors.empty() ? "" : "#") + std::string(color);
    }
    return colors;
}

/// Where the column stands, in world units, and the number of its swatches.
struct ColumnPlace {
    Vec2 middle{HalfPageWidth() + kColumnWidth / 2 + 0.04f, kColumnY};
    int swatches = kAllSwatches;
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
    MandalaScreen(Scene& scene, const Template& line, int swatches = kAllSwatches)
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
        StrokeColorGenerator{
            .targetFilter = brushes, .hexcodeStr = ColumnColors(swatches), .NumberOFLines = kFirstCopyCount}
            .GenerateStrokeColors();
    }

    /// A round button at one of `places` spread over the width left of the column, or over the whole width.
    static Object& AddButton(Object& bar, std::string name, int places, std::string_view icon, const Color& edge,
                             bool besideColumn = true) {
        const float room = bar.ScreenRect().Width() - (besideColumn ? kColumnRoom * kPixelsPerUnit : 0);
        const float pitch = room / static_cast<float>(places);
        const Vec2 offset{(static_cast<float>(bar.ChildCount()) + 0.5f) * pitch + 6, -6};
        return kit::AddRoundButton(bar, std::move(name), kit::ButtonAt(Anchor::kLeft, offset), icon, edge).Owner();
    }

    /// Back, then the four buttons of the scene on `tools`: the top bar, or a bar of their own. The top bar's buttons
    /// keep out of the column's way unless it stands lower down.
    void AddButtons(Action undo, Action clear, Action recolor, const char* otherScene, std::string_view otherIcon,
                    Object* tools = nullptr, bool columnBelow = false) {
        const auto add = [this, columnBelow](Object& bar, int places, const char* name, std::string_view icon,
                                             const Color& edge, Action action, int index = 0) {
            auto& button = AddButton(bar, name, places, icon, edge, &bar != &m_TopBar || !columnBelow)
                               .Add<ButtonInputManager>(ButtonKind::UIObject);
            m_Buttons.ButtonList.push_back({button, {action}, index});
        };
        const int back = Scenes::BuildIndexOf(AppData::CategorySelectionScreen);
        Object& bar = tools ? *tools : m_TopBar;
        const int places = tools ? 4 : 5;
        add(m_TopBar, 5, "Back", "Back", theme::kPink, Action::SetScene, back);
        add(bar, places, "Undo", "Undo", theme::kCyan, undo);
        add(bar, places, "Reset", "Bin", theme::kOrange, clear);
        add(bar, places, "Background", "Palette", theme::kYellow, recolor);
        add(bar, places, otherScene, otherIcon, theme::kViolet, Action::SetScene, Scenes::BuildIndexOf(otherScene));
    }

    ColorSelectionHandler& AddPalette(Scene& scene, const ColumnPlace& place = {}) {
        Object& palette = scene.Add("Palette", Vec3{place.middle, 0});

        // The column has to hear of a press before the backing allows it to scroll. The swatches then stay touchable,
        // so the same press can still turn out to be a tap.
        Object& column = palette.AddChild("Column");
        auto& scroll = column.Add<CustomScrollManager>();
        scroll.UseLocalAxis = true;
        scroll.scrollSenstivity = 10;
        scroll.scrollDragDist = 14;
        scroll.ChildSpacing = kSwatchPitch;
        scroll.topScrollLimit = WrapLimit(place.swatches);
        scroll.bottomScrollLimit = -WrapLimit(place.swatches);
        auto& layout = column.Add<HirearchyManager>();
        layout.ChildSpacing = kSwatchPitch;
        layout.ChildSortAxis = HirearchyManager::SortingAxis::Y;
        layout.AutoAlignInCenter = true;
        layout.ObjectsToActOn = {column};
        ui.generateFilterUI = true;
        ui.filterUIPref = SwatchTemplate();
        ui.filterParentObj = column;

        const Vec2 size{kColumnWidth, 2 * (WrapLimit(place.swatches) + kBackingOverhang)};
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

/// A row of buttons at the bottom, left of the column.
Object& AddBottomBar(MandalaScreen& screen) {
    return screen.safeArea.AddChild("BottomPanel", Anchors::Bottom(kTopBarHeight, kBottomBarGap));
}

void AddBrushButtons(MandalaScreen& screen) {
    constexpr std::array kCounts{4, 6, kFirstCopyCount, 12};
    auto& picker = screen.controller.Add<CopyCountPicker>();
    Object& bar = AddBottomBar(screen);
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

/// The disc's edge, and a ring of dots that shows it turning while it is empty.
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
    for (int i = 0; i <= kSegments; ++i) edge.AddPoint({Direction(360.0f * i / kSegments) * radius, 0});
    for (int i = 0; i < kDots; ++i) {
        addLine(theme::EdgeColor(i), 0.24f).AddPoint({Direction(360.0f * i / kDots) * (radius - 0.22f), 0});
    }
}

/// Where the spin screen's parts stand. The disc turns about the world's origin, so the camera is placed to put it.
struct DiscLayout {
    float radius;
    Vec2 camera;
    ColumnPlace column;
    bool columnBelow = false;  ///< The disc spans the width, with a row of buttons and the column below it.
};

/// The screen's bars of buttons, beside the column: one at the top, or one at the top and one at the bottom. Where the
/// disc spans the width, the top bar of the first kind keeps only Back and the rest go to a bar at the bottom.
enum class Bars { Top, TopAndBottom };

// In world units: the rim's line and glow reach this far past the radius and keep this far from any control.
constexpr float kRimReach = 0.11f, kRimClearance = 0.15f;
constexpr float kEdgeGap = 0.16f;
// Below the disc the column holds at least six colours. Giving up the others is worth it for a disc this much wider.
constexpr int kFewestSwatches = 6;
constexpr float kWorthFewerColors = 1.1f;

/// The column at full height beside the disc, which is as large as fits left of it and in the middle of the room below
/// the top bar.
DiscLayout DiscBesideColumn(float barHeight, Bars bars) {
    constexpr float kTopGap = 0.3f;
    const float screenBottom = -Screen::kHeight / kPixelsPerUnit / 2;
    const float bottom = bars == Bars::Top
                             ? screenBottom + kEdgeGap
                             : screenBottom + (kTopBarHeight + kBottomBarGap) / kPixelsPerUnit + kRimClearance;
    const float top = (Screen::kHeight / 2 - barHeight) / kPixelsPerUnit - kTopGap;
    const float radius = std::min(HalfPageWidth() - kEdgeGap, (top - bottom) / 2 - kRimReach);
    const float middle = (top + bottom) / 2;
    return {radius, {kColumnRoom / 2, -middle}, {{HalfPageWidth() + kColumnWidth / 2 + 0.04f, kColumnY - middle}}};
}

/// The disc across the whole width, between the top bar (or Back alone in its corner) and a row of buttons at the
/// bottom, and the column in the corner below the disc's flank. The disc shrinks until the column holds enough colours.
std::optional<DiscLayout> DiscAboveRow(float barHeight, Bars bars) {
    // In world units from the middle of the screen.
    const float halfWidth = Screen::Width() / kPixelsPerUnit / 2, halfHeight = Screen::kHeight / kPixelsPerUnit / 2;
    const float top = halfHeight - (barHeight - kTopBarHeight) / kPixelsPerUnit;
    const float pitch = (Screen::Width() - kColumnRoom * kPixelsPerUnit) / 5;
    const Vec2 back = Vec2{pitch / 2 + 6, Screen::kHeight - barHeight + kTopBarHeight / 2 - 6} / kPixelsPerUnit -
                      Vec2{halfWidth, halfHeight};
    const float toolsTop = -halfHeight + (kTopBarHeight + kBottomBarGap) / kPixelsPerUnit;
    const float columnX = halfWidth - kEdgeGap - kColumnWidth / 2, columnBottom = -halfHeight + kEdgeGap;
    const float columnInside = columnX - kColumnWidth / 2;
    // The corner of Back's square nearest the disc, where it takes a press.
    const Vec2 backCorner = back + Vec2{1, -1} * (theme::kButtonSize / 2 / kPixelsPerUnit);

    // How far below the disc's middle a point at `x` must stay to keep clear of the rim.
    const auto clearBy = [](float radius, float x) {
        const float reach = radius + kRimReach + kRimClearance;
        return std::abs(x) < reach ? std::sqrt(reach * reach - x * x) : -reach;
    };
    constexpr float kStep = 0.02f, kSmallest = 1;
    const float largest = halfWidth - kEdgeGap - kRimReach;
    for (int step = 0; largest - kStep * static_cast<float>(step) > kSmallest; ++step) {
        const float radius = largest - kStep * static_cast<float>(step);
        const float reach = radius + kRimReach + kRimClearance;
        const float highest = bars == Bars::TopAndBottom
                                  ? top - kTopBarHeight / kPixelsPerUnit - reach
                                  : std::min(top - reach, backCorner.y - clearBy(radius, backCorner.x));
        const float lowest = toolsTop + reach;
        if (lowest > highest) continue;
        // The corner of the column's top, where its backing takes a press, stays clear of the rim. As many swatches
        // as fit below the disc at its highest, in pairs; then the disc as near the middle of its room as they allow.
        const float columnTop = std::min(top - kEdgeGap, highest - clearBy(radius, columnInside));
        const float mostSwatches = ((columnTop - columnBottom) / 2 - kBackingOverhang - kWrapSlack) / kSwatchPitch;
        const int swatches = std::min(kAllSwatches, 2 * static_cast<int>(mostSwatches + 0.001f));
        if (swatches < kFewestSwatches) continue;
        const float height = 2 * (WrapLimit(swatches) + kBackingOverhang);
        const float middle = std::max((highest + lowest) / 2, columnBottom + height + clearBy(radius, columnInside));
        const Vec2 column{columnX, columnBottom + height / 2 - middle};
        return DiscLayout{radius, {0, -middle}, {column, swatches}, true};
    }
    return std::nullopt;
}

/// The larger disc of the two layouts. The top bar is pushed down by the banner when it shows.
DiscLayout LayOutDisc(Bars bars) {
    const float bar = kTopBarHeight + (AdsHandler::IsReady() ? theme::kBannerRoom : 0);
    const DiscLayout beside = DiscBesideColumn(bar, bars);
    const std::optional<DiscLayout> above = DiscAboveRow(bar, bars);
    return above && above->radius > kWorthFewerColors * beside.radius ? *above : beside;
}

Object& AddDisc(Scene& scene, const Color& color, float radius) {
    constexpr const char* kSvg =
        R"(<svg width="{0}" height="{0}" viewBox="0 0 100 100"><circle cx="50" cy="50" r="50" fill="#fff"/></svg>)";
    Object& disc = scene.Add("Disc");
    disc.m_Tag = SpiralLineManager::kWheelTag;
    const long pixels = std::lround(2 * radius * Picture::kPixelsPerUnit);
    disc.Add<SpriteRenderer>(Picture::FromSvg("Disc", fmt::format(kSvg, pixels), Picture::Finish::Plain)).m_Color =
        color;
    disc.Add<CircleCollider2D>(radius);
    disc.Add<WheelManager>();
    AddRim(disc, radius);
    return disc;
}

}  // namespace

void BuildMandalaScene(Scene& scene) {
    const Template line = PlainTrailTemplate();
    line.Change("width", [](Object& trail) { trail.Get<TrailRenderer>()->SetWidth(0.28f); });
    const DiscLayout layout = LayOutDisc(Bars::TopAndBottom);
    MandalaScreen screen(scene, line, layout.column.swatches);
    screen.camera.Owner().SetPosition(layout.camera);
    screen.ui.CamerasInScene = {screen.camera.Owner()};
    screen.ui.AvailableBGColor = DarkGrounds(kBlack);

    // A round surface that keeps clear of every control: every copy of a stroke on it stays in view, and none goes
    // under the column or off an edge. A faint ring shows where it ends.
    const float radius = layout.radius;
    Object& surface = scene.Add("Surface");
    surface.m_Tag = LineCreationManager::kSurfaceTag;
    surface.Add<CircleCollider2D>(radius);
    surface.Add<ShapeRenderer>(Vec2(2 * radius),
                               ShapeStyle{.edge = theme::kQuietEdge, .edgeWidth = 0.04f, .radius = ShapeStyle::kRound},
                               Sorting{SortingLayer::Background, 0});
    auto& pens = scene.Add("Lines").Add<LineCreationManager>();
    pens.CurtLevel = LineCreationManager::AvailableLevels::GlowMandala;
    pens.DrawOnMaskObject = true;

    screen.AddPalette(scene, layout.column);
    screen.AddButtons(Action::UndoAction, Action::ClearDrawing, Action::ChangeBGColor, AppData::SpinDiscScene, "Disc",
                      nullptr, layout.columnBelow);
    AddBrushButtons(screen);
}

void BuildSpinDiscScene(Scene& scene) {
    const DiscLayout layout = LayOutDisc(Bars::Top);
    MandalaScreen screen(scene,
                         {"Pen", [](Object& pen) { pen.AddChild("Trail").Add<TrailRenderer>().SetWidth(0.24f); }},
                         layout.column.swatches);
    screen.camera.m_Background = theme::kNightBottom;
    screen.ui.AvailableBGColor = DarkGrounds(kBlack);

    screen.camera.Owner().SetPosition(layout.camera);
    Object& disc = AddDisc(scene, kBlack, layout.radius);
    screen.camera.m_PageCarrier = disc;
    screen.controller.Add<SpiralLineManager>().wheelObj = disc;
    screen.controller.Add<SpiralUIManager>().DiscObj = disc;

    screen.AddPalette(scene, layout.column).isSpiralLevel = true;
    Object* tools = layout.columnBelow ? &AddBottomBar(screen) : nullptr;
    screen.AddButtons(Action::SpiralUndo, Action::ClearSpinningDisc, Action::ChangeSpiralDiscColor,
                      AppData::MandalaScene, "Mandala", tools);
}

}  // namespace Quorlin

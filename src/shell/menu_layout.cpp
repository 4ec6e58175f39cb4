/*
 * Supplies the frame that menu scenes are put together from: a page with its sky and safe area,
 * panels that make room for the banner, a header, and scrolling lists. Both kinds of panel sit in
 * a dock, whose offset or scale turns the banner code's fixed distances into the move that is
 * wanted here. Tile sizes come from the width of the safe area at the time of the call.
 */
#include "shell/menu_layout.h"

#include "engine/core/screen.h"
#include "engine/ui/scroll_lists.h"
#include "frame/ui/safe_area.h"

namespace Quorlin::menu {
namespace {

constexpr float kSideMargin = 56;

Object& AddSkyAndSafeArea(Object& canvas) {
    // The sky hangs on the canvas itself, so the safe area's margins do not apply to it.
    kit::AddNightSky(canvas);
    Object& area = canvas.AddChild("SafeArea", Anchors::Fill());
    area.Add<SafeWidthArea>();
    area.Add<SafeHeightArea>();
    return area;
}

}  // namespace

// Members are initialised in the order of their declaration, so canvas must stay declared before
// safeArea, which is built from it.
Page::Page(Scene& scene)
    : controller(scene.Add("Controller")), canvas(Canvas::Create("Canvas")), safeArea(AddSkyAndSafeArea(canvas)) {
    constexpr float kCameraSize = 8;
    kit::AddMainCamera(scene, kCameraSize);
}

Object& Page::AddLoweringPanel(std::string name, float gap) const {
    constexpr float kRestingTop = kTopUnderBanner - theme::kBannerRoom;
    Object& dock = safeArea.AddChild("Dock", Anchors::Fill(0, 0, 0, gap - kRestingTop));
    // At rest the two top insets add up to gap. Under a banner the panel's own inset becomes 250,
    // and the sum is gap plus kBannerRoom.
    Object& panel = dock.AddChild(std::move(name), Anchors::Fill(0, 0, 0, kRestingTop));
    panel.Add<kit::MenuBannerPlace>().topUnderBanner = kTopUnderBanner;
    return panel;
}

Object& Page::AddRisingPanel() const {
    // The dock shrinks the panel's move to the banner's height, and the panel's own scale undoes that for its content.
    constexpr float kShare = theme::kBannerRoom / kRiseWithoutBanner;
    Object& dock = safeArea.AddChild("Dock", Anchors{{0, 0}, {1, 1}, Anchor::kTop});
    dock.m_Scale.y = kShare;
    // The 300 down shrink to kBannerRoom through the dock's scale, so a rise of 300 brings the
    // panel level with the dock's top.
    Object& panel = dock.AddChild("Panel", Anchors{{0, 0}, {1, 1}, Anchor::kTop, {0, -kRiseWithoutBanner}});
    panel.m_Scale.y = 1 / kShare;
    panel.Add<kit::MenuBannerPlace>().riseWithoutBanner = kRiseWithoutBanner;
    return panel;
}

Button& AddHeader(Object& panel, std::string title) {
    constexpr float kMiddle = 112;
    // The title is 120 high and starts at 52, so its middle lies at 112, level with the button's.
    kit::AddLabel(panel, "Title", Anchors::Top(120, kMiddle - 60, 200), std::move(title), 76);
    return kit::AddRoundButton(panel, "Back",
                               kit::ButtonAt(Anchor::kTopLeft, {kSideMargin + theme::kButtonSize / 2, -kMiddle}),
                               "Back", theme::kPink);
}

float TileWidth(int columns) {
    // A row has one gap fewer than tiles, so one is added before dividing and taken off each
    // share. With a width of 1080 and two columns, (1080 - 112 + 40) / 2 - 40 gives 464, and two
    // tiles with their gap fill the 968 between the margins. The number of columns must not be 0.
    return (Screen::SafeArea().Width() - 2 * kSideMargin + kTileGap) / static_cast<float>(columns) - kTileGap;
}

ScrollView& AddList(Object& parent, float gap, Vec2 cell, int columns) {
    ScrollView& list =
        kit::AddScrollList(parent, "List", Anchors::Fill(0, 0, 0, gap), Axis::Vertical, cell, Vec2(kTileGap), columns);
    Object& track =
        list.Owner().AddChild("Scrollbar", Anchors{{1, 0}, {1, 1}, Anchor::kRight, {-14, 0}, {12, -2 * kTileGap}});
    Object& handle = track.AddChild("Handle", Anchors::Fill());
    // Only a sign that there is more: a small hand resting on the edge must not throw the list about.
    handle.Add<Panel>(ShapeStyle{.fill = theme::kQuietEdge, .radius = ShapeStyle::kRound}).m_RaycastTarget = false;
    track.Add<Scrollbar>(list, handle);
    return list;
}

ScrollView& AddTileGrid(Object& parent, float gap) {
    constexpr float kWidthForThreeColumns = 1280;
    // A width of exactly 1280 already gets three columns, of about 363 each.
    const int columns = Screen::SafeArea().Width() < kWidthForThreeColumns ? 2 : 3;
    return AddList(parent, gap, Vec2(TileWidth(columns)), columns);
}

}  // namespace Quorlin::menu

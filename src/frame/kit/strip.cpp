/*
 * Builds and runs a scrolling row of picture buttons, used for colours and for stickers. Create
 * makes the arrows and the scroll list, the Add methods fill the list, and Start then fits the
 * window to whole items and brings the ringed one into view. A tap raises an event with the name
 * of the colour or sticker, and an arrow moves the row by the page that Start worked out.
 */
#include "frame/kit/strip.h"

#include "engine/tween/tween.h"
#include "frame/brushes.h"

namespace Quorlin::kit {
namespace {

constexpr float kArrowWidth = 130;
/// The arrows' pictures are narrow, so the row may run a little way under them.
constexpr float kRowMargin = 96;
constexpr Vec2 kCell{140, 140};
constexpr float kSpacing = 2;

}  // namespace

Sprite SwatchSprite(const std::vector<Color>& colors) {
    // Only red, green and blue reach the stops, so a colour's alpha has no effect on its swatch.
    std::string stops;
    // The rasteriser needs two stops.
    const Gradient gradient = Gradient::Of(colors.size() == 1 ? std::vector(2, colors[0]) : colors);
    for (const Gradient::Key& key : gradient.keys) {
        const Rgba rgba = key.color.ToRgba();
        stops +=
            fmt::format(R"(<stop offset="{}" stop-color="#{:02x}{:02x}{:02x}"/>)", key.time, rgba.r, rgba.g, rgba.b);
    }
    // This is a format string whose single pair of braces takes the stops; any further brace in
    // the SVG would have to be doubled.
    constexpr const char* kSvg = R"svg(<svg width="100" height="100" viewBox="0 0 100 100">
        <linearGradient id="g" gradientUnits="userSpaceOnUse" x1="25" y1="25" x2="75" y2="75">{}</linearGradient>
        <circle cx="50" cy="50" r="38" fill="url(#g)"/>
        <ellipse cx="38" cy="33" rx="12" ry="8" fill="#fff" fill-opacity="0.55"/></svg>)svg";
    return Picture::FromSvg("Swatch", fmt::format(kSvg, stops), Picture::Finish::Glow);
}

Strip& Strip::Create(Object& parent) {
    auto& strip = parent.Add<Strip>();
    const auto addArrow = [&](const char* name, const char* icon, Vec2 side, void (Strip::*scroll)()) {
        // Mirrors the offsets for the two sides: 1 at the left and -1 at the right, so the arrows
        // are placed at 31 and -31 from their edges.
        const float inwards = 1 - 2 * side.x;
        Object& arrow = parent.AddChild(
            name, Anchors::At(side, {inwards * (kRowMargin - kArrowWidth / 2), 0}, {kArrowWidth, kCell.y}));
        arrow.Add<Graphic>();
        AddIcon(arrow, Anchors::At(Anchor::kCenter, {inwards * 16, 0}, {64, 64}), icon);
        arrow.Add<Button>().m_OnClick.Subscribe(strip, scroll);
    };
    // An arrow shows what lies on its side, so the row moves the other way.
    addArrow("ArrowLeft", "Back", Anchor::kLeft, &Strip::ScrollToRight);
    addArrow("ArrowRight", "Next", Anchor::kRight, &Strip::ScrollToLeft);
    strip.m_View = AddScrollList(parent, "Scroll", Anchors::Fill(kRowMargin, 0, kRowMargin, 0), Axis::Horizontal, kCell,
                                 {kSpacing, 0});
    return strip;
}

std::pair<Strip&, Button&> Strip::CreateForStickers(Object& parent) {
    // The 186 left free at the right is the room for the delete button, which is returned with no
    // command bound to it.
    Strip& strip = Create(parent.AddChild("StickersScroll", Anchors::Fill(0, 0, 186, 0)));
    strip.AddStickers();
    return {strip,
            AddRoundButton(parent, "DeleteSticker", ButtonAt(Anchor::kRight, {-84, 0}), "StickerOff", theme::kOrange)};
}

Button& Strip::AddItem(std::string name, Sprite picture, float margin) {
    Object& item = m_View->Content().AddChild(std::move(name), Anchors::Centered(kCell));
    item.Add<Graphic>();
    AddImage(item, "Picture", Anchors::Fill(margin), std::move(picture));
    return item.Add<Button>();
}

Button& Strip::AddColor(std::string name, const std::vector<Color>& colors) {
    // The item gets a copy of the name, since the command below takes the original. Both must
    // agree: Mark finds the item by its object's name.
    Button& swatch = AddItem(name, SwatchSprite(colors));
    swatch.m_OnClick.Subscribe(*this, [this, name = std::move(name)] {
        Mark(name);
        m_ColorChosen.Raise(name);
    });
    return swatch;
}

void Strip::AddBrushColors(const std::vector<std::string>& names, std::string_view chosen) {
    for (const std::string& name : names) AddColor(name, SwatchColors(name));
    Mark(chosen);
}

void Strip::AddStickers() {
    m_StopsNearEnds = true;
    int number = 0;
    for (const std::string& address : Catalogue::Get().AddressesLabelled("Stickers")) {
        const Sprite picture = LoadSprite(address);
        // The command keeps its own copy of the sprite and reports that sprite's name, not the
        // numbered name of the button. Stickers take no ring.
        AddItem(fmt::format("Sticker {}", ++number), picture, 2).m_OnClick.Subscribe(*this, [this, picture] {
            m_StickerChosen.Raise(picture->Name());
        });
    }
}

void Strip::Mark(std::string_view name) {
    Object* item = m_View->Content().FindChild(name);
    // An unknown name leaves the ring where it is.
    if (!item) return;
    // One ring serves the whole strip: it is built at the first mark and afterwards only changes
    // its parent.
    if (m_Ring) return m_Ring->SetParent(item, false);
    m_Ring = item->AddChild("Ring", Anchors::Fill(2));
    m_Ring->Add<Panel>(ShapeStyle{.edge = theme::kText, .edgeWidth = 7, .radius = ShapeStyle::kRound, .glow = 2})
        .m_RaycastTarget = false;
}

void Strip::Start() {
    // The window has to get its final width first, because Reveal works on that window.
    ShowWholeItems();
    if (m_Ring) m_View->Reveal(*m_Ring->Parent());
}

// The row's window, between the arrows, holds a whole number of items, so that none shows cut at its ends when the
// row rests at its start, at its end or after a page.
void Strip::ShowWholeItems() {
    // Measures the window as Create laid it out, with kRowMargin at each side, so this must run
    // just once: a second run would measure the narrowed window and undo the inset.
    Object& view = m_View->Owner();
    const float room = view.ScreenRect().Width(), pitch = kCell.x + kSpacing;
    // The row keeps a spacing before its first item and after its last.
    const float items = std::floor((room - kSpacing) / pitch);
    // With no room for even one item, the margins and the default page stay.
    if (items < 1) return;
    // Half of what is left over goes to each side. A room of 900 holds 6 items at a pitch of 142,
    // which leaves 900 - 2 - 852 = 46, so the inset is 96 + 23 = 119 and the page 852.
    const float inset = kRowMargin + (room - kSpacing - items * pitch) / 2;
    view.m_Rect = Anchors::Fill(inset, 0, inset, 0);
    m_Page = items * pitch;
}

void Strip::ScrollBy(float distance) {
    constexpr float kNearEnd = 0.9f, kNearStart = 0.2f;
    const float position = m_View->NormalizedPosition();
    if (m_StopsNearEnds && distance < 0) Log::Debug("{}  {}", position, position < kNearEnd ? "True" : "False");
    // A negative distance leads towards the end, where the position is 1. A sticker strip thus
    // stays put from 0.9 on when paging forwards, and up to 0.2 when paging back; other strips
    // always move.
    if (m_StopsNearEnds && (distance < 0 ? position >= kNearEnd : position <= kNearStart)) return;
    Object& row = m_View->Content();
    tween::AnchoredMoveX(*this, row, row.m_Rect.position.x + distance, 0.5f).SetEase(Ease::OutBack);
}

}  // namespace Quorlin::kit

/*
 * Builds the app's controls by adding child objects and giving them styled components. Most shapes
 * go through `AddPanel` and `NeonStyle`, and the larger controls are put together from the smaller
 * ones: a text button from a panel, an icon and a label, a dialog from a veil, a card and round
 * buttons. The functions return references to what they added, so callers can wire it up but must
 * not use it after the object is gone. Sizes and margins are fixed numbers that depend on each
 * other, so a change to one can make neighbours overlap.
 */
#include "frame/common/widgets.h"

#include "frame/common/extensions.h"

namespace Quorlin::kit {
namespace {

constexpr float kAnswerSize = 190;
// Measured from the middle of the card's bottom edge to a button's centre. Yes spans 150 - 95 = 55
// to 245 across and No mirrors it, which leaves 110 between them.
constexpr Vec2 kAnswerOffset{150, 150};

Object& AddPanel(Object& parent, std::string name, const Anchors& rect, const ShapeStyle& style) {
    Object& object = parent.AddChild(std::move(name), rect);
    object.Add<Panel>(style);
    return object;
}

}  // namespace

ShapeStyle NeonStyle(const Color& edge, float radius) {
    return {.fill = theme::kCard,
            .edge = edge,
            .edgeWidth = theme::kEdgeWidth,
            .radius = radius,
            .glow = edge == theme::kQuietEdge ? 0 : theme::kGlow};
}

Image& AddImage(Object& parent, std::string name, const Anchors& rect, Sprite sprite, const Color& color) {
    return parent.AddChild(std::move(name), rect).Add<Image>(std::move(sprite), color);
}

Image& AddIcon(Object& parent, const Anchors& rect, std::string_view icon, const Color& color) {
    return AddImage(parent, "Icon", rect, LoadSprite("Icons/" + std::string(icon)), color);
}

Label& AddLabel(Object& parent, std::string name, const Anchors& rect, std::string text, float size, TextAlign align) {
    return parent.AddChild(std::move(name), rect).Add<Label>(std::move(text), size, theme::kText, align);
}

Object& AddCard(Object& parent, std::string name, const Anchors& rect, const Color& edge) {
    return AddPanel(parent, std::move(name), rect, NeonStyle(edge));
}

Button& AddRoundButton(Object& parent, std::string name, const Anchors& rect, std::string_view icon,
                       const Color& edge) {
    constexpr float kInset = 0.22f;
    Object& button = AddPanel(parent, std::move(name), rect, NeonStyle(edge, ShapeStyle::kRound));
    // An inset of 0.22 on each side leaves the icon 56% of the button, whatever its size.
    if (!icon.empty()) AddIcon(button, {.min = Vec2(kInset), .max = Vec2(1 - kInset)}, icon);
    return button.Add<Button>();
}

Button& AddTextButton(Object& parent, std::string name, const Anchors& rect, std::string text, const Color& edge,
                      std::string_view icon) {
    Object& button = AddPanel(parent, std::move(name), rect, NeonStyle(edge, ShapeStyle::kRound));
    // The icon covers 80 - 36 = 44 to 116 from the left, so the text starts at 140. Without an
    // icon the margins are 30 on both sides and the words are centred.
    if (!icon.empty()) AddIcon(button, Anchors::At(Anchor::kLeft, {80, 0}, {72, 72}), icon);
    AddLabel(button, "Text", Anchors::Fill(icon.empty() ? 30 : 140, 14, 30, 14), std::move(text), 46,
             icon.empty() ? TextAlign::Center : TextAlign::Left);
    return button.Add<Button>();
}

Slider& AddSlider(Object& parent, std::string name, const Anchors& rect, std::string_view icon, float low, float high,
                  float value) {
    constexpr float kTrackHeight = 18, kIconRoom = 150, kRightMargin = 70, kKnobRoom = 44, kShortestTrack = 200;
    Object& object = parent.AddChild(std::move(name), rect);
    // Gives the whole rectangle something to touch, not just the thin track.
    object.Add<Graphic>();
    // Where the icon would leave the track too short to slide along, the track has the room instead.
    const bool roomy = object.ScreenRect().Width() - kIconRoom - kRightMargin >= kShortestTrack;
    if (roomy) AddIcon(object, Anchors::At(Anchor::kLeft, {62, 0}, {68, 68}), icon);
    // The knob is 76 wide and sticks out 38 past the track's ends, so a margin of 44 keeps it
    // inside the rectangle.
    const float left = roomy ? kIconRoom : kKnobRoom, right = roomy ? kRightMargin : kKnobRoom;
    // The anchors stretch with the parent, so the negative width takes both margins off: a parent
    // of 500 with an icon gives 500 - 150 - 70 = 280.
    const Anchors trackRect{Anchor::kLeft, Anchor::kRight, Anchor::kLeft, {left, 0}, {-left - right, kTrackHeight}};
    Object& track = AddPanel(object, "Track", trackRect, {.fill = theme::kQuietEdge, .radius = ShapeStyle::kRound});
    auto& slider = object.Add<Slider>(low, high, value);
    slider.m_Track = track;
    slider.m_Fill = AddPanel(track, "Fill", Anchors::Fill(), {.fill = theme::kCyan, .radius = ShapeStyle::kRound});
    ShapeStyle knob = NeonStyle(theme::kCyan, ShapeStyle::kRound);
    knob.fill = theme::kText;
    slider.m_Handle = AddPanel(track, "Handle", Anchors::Centered({76, 76}), knob);
    return slider;
}

ScrollView& AddScrollList(Object& parent, std::string name, const Anchors& rect, Axis axis, Vec2 cell, Vec2 spacing,
                          int columns) {
    Object& view = parent.AddChild(std::move(name), rect);
    view.Add<Graphic>();
    view.Add<Mask>();
    const bool horizontal = axis == Axis::Horizontal;
    // The content is pinned to the edge where the list begins, left for a row and top for a
    // column, so that it grows away from there.
    Object& content = view.AddChild("Content", horizontal ? Anchors{{0, 0}, {0, 1}, Anchor::kLeft} : Anchors::Top(0));
    content.Add<LayoutGroup>(axis, cell, spacing, horizontal ? spacing.x : spacing.y, columns);
    return view.Add<ScrollView>(content, axis);
}

Label& Dialog::AddMessage(std::string_view icon, std::string text) const {
    AddIcon(card, Anchors::At(Anchor::kTop, {0, -145}, {170, 170}), icon, theme::kYellow);
    // The margins of 270 and 250 clear the icon, which reaches 145 + 85 = 230 below the card's
    // top, and the answer buttons, which reach 150 + 95 = 245 above its bottom.
    return AddLabel(card, "Message", Anchors::Fill(50, 270, 50, 250), std::move(text), 56);
}

Button& Dialog::AddYes(std::string name) const {
    return AddRoundButton(card, std::move(name), ButtonAt(Anchor::kBottom, kAnswerOffset, kAnswerSize), "Tick",
                          theme::kGreen);
}

Button& Dialog::AddNo(std::string name) const {
    return AddRoundButton(card, std::move(name), ButtonAt(Anchor::kBottom, kAnswerOffset * Vec2{-1, 1}, kAnswerSize),
                          "Cross", theme::kPink);
}

Button& Dialog::AddOkay(std::string name) const {
    Button& okay = AddYes(std::move(name));
    // Keeps the height and size of the Yes button and moves it to the middle, so it must not share
    // a card with Yes or No.
    okay.Owner().m_Rect.position.x = 0;
    return okay;
}

Button& Dialog::AddClose(std::string name) const {
    return AddRoundButton(card, std::move(name), ButtonAt(Anchor::kTopRight, {-36, -36}), "Cross", theme::kPink);
}

Dialog AddDialog(Object& parent, std::string name, Vec2 size, const Color& edge) {
    Object& veil = AddPanel(parent, std::move(name), Anchors::Fill(), {.fill = kBlack.WithAlpha(0.72f)});
    // The card is a child of the veil, so hiding or fading the veil takes the whole dialog along.
    // The given name goes to the veil; the card is "Card" in every dialog.
    return {veil, AddCard(veil, "Card", Anchors::Centered(size), edge)};
}

void SetAlpha(Object& object, float alpha) { CustomExtensions::GetOrAddComponent<CanvasGroup>(object).m_Alpha = alpha; }

}  // namespace Quorlin::kit

#pragma once

#include "engine/content/catalogue.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "frame/common/theme.h"

/// Controls in the app's look. Each function adds a child to `parent`. An icon is named without its "Icons/".
namespace Quorlin::kit {

/// A square for a round button, with its centre `offset` from a point of the parent.
inline Anchors ButtonAt(Vec2 anchor, Vec2 offset, float size = theme::kButtonSize) {
    return Anchors::At(anchor, offset, Vec2(size));
}

ShapeStyle NeonStyle(const Color& edge, float radius = theme::kCornerRadius);

Image& AddImage(Object& parent, std::string name, const Anchors& rect, Sprite sprite, const Color& color = kWhite);
Image& AddIcon(Object& parent, const Anchors& rect, std::string_view icon, const Color& color = theme::kText);
Label& AddLabel(Object& parent, std::string name, const Anchors& rect, std::string text, float size = 48,
                TextAlign align = TextAlign::Center);

/// A dark card with a neon edge. It catches touches.
Object& AddCard(Object& parent, std::string name, const Anchors& rect, const Color& edge);

/// A neon ring around an icon, which is its first child, "Icon". With an empty `icon` the ring stays empty.
Button& AddRoundButton(Object& parent, std::string name, const Anchors& rect, std::string_view icon, const Color& edge);
/// A pill with words, for grown-ups; the icon is optional.
Button& AddTextButton(Object& parent, std::string name, const Anchors& rect, std::string text, const Color& edge,
                      std::string_view icon = {});

/// A slider with an icon to its left, left out where the track would be too short with it. The whole rectangle, which
/// should be at least 110 high, takes the finger.
Slider& AddSlider(Object& parent, std::string name, const Anchors& rect, std::string_view icon, float low, float high,
                  float value);

/// A list that scrolls. Children added to its `Content()` are laid out in cells: one row, or rows of `columns`.
ScrollView& AddScrollList(Object& parent, std::string name, const Anchors& rect, Axis axis, Vec2 cell, Vec2 spacing,
                          int columns = 1);

/// A card in the middle of a dark veil that takes every other touch.
struct Dialog {
    Object& veil;
    Object& card;

    /// A picture and a message at the card's top, above a row of buttons. Returns the message.
    Label& AddMessage(std::string_view icon, std::string text) const;
    /// The green tick at the bottom right and the pink cross at the bottom left.
    Button& AddYes(std::string name = "Yes") const;
    Button& AddNo(std::string name = "No") const;
    /// A lone green tick at the bottom, for a notice.
    Button& AddOkay(std::string name = "Close") const;
    /// A small cross on the top right corner.
    Button& AddClose(std::string name = "Close") const;
};
Dialog AddDialog(Object& parent, std::string name, Vec2 size = {760, 760}, const Color& edge = theme::kViolet);

/// Sets how opaque an object and everything under it is, such as a switch that is off.
void SetAlpha(Object& object, float alpha);

}  // namespace Quorlin::kit

#pragma once

#include "common/widgets.h"

namespace Quorlin::kit {

/// A shiny ball of one colour, or of several running into each other.
Sprite SwatchSprite(const std::vector<Color>& colors);

/// A scrolling row of picture buttons between two arrows, with a ring on the chosen one.
class Strip : public Component {
public:
    /// Builds an empty strip that fills `parent`.
    static Strip& Create(Object& parent);

    /// Fills `parent` with a strip of all stickers and, beside it, the button "DeleteSticker".
    static std::pair<Strip&, Button&> CreateForStickers(Object& parent);

    Button& AddItem(std::string name, Sprite picture, float margin = 0);
    /// A swatch that takes the ring when it is tapped, and then raises `m_ColorChosen` with its name.
    Button& AddColor(std::string name, const std::vector<Color>& colors);
    /// Swatches for brush colours, named after them, with the ring on `chosen`.
    void AddBrushColors(const std::vector<std::string>& names, std::string_view chosen);
    /// A button "Sticker N" for each of the catalogue's stickers; a tap raises `m_StickerChosen` with its content name.
    void AddStickers();
    /// Moves the ring onto the item of that name.
    void Mark(std::string_view name);

    /// Move the row by a page, as many items as it shows, from wherever it is. Beyond its ends it springs back.
    void ScrollToLeft() { ScrollBy(-m_Page); }
    void ScrollToRight() { ScrollBy(m_Page); }

    ScrollView& View() const { return *m_View; }

    Event<const std::string&> m_ColorChosen;
    Event<const std::string&> m_StickerChosen;

private:
    void Start() override;
    void ScrollBy(float distance);
    void ShowWholeItems();

    float m_Page = 500;
    Handle<ScrollView> m_View;
    Handle<Object> m_Ring;
    /// Sticker strips do not page on when they are nearly at their end.
    bool m_StopsNearEnds = false;
};

}  // namespace Quorlin::kit

#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frame/content/sprites_data.h"

namespace Quorlin {

/// A tab of the picker.
class CategoryButton : public Component {
public:
    /// The selector's anchored y on the selected tab, and on the others, where it is out of sight.
    static constexpr float kSelectorShown = 11, kSelectorHidden = 128;

    /// `selector` is the mark that slides in under the selected tab.
    CategoryButton(int index, SpritesData::Category category, Image& picture, Label& caption, Object& selector)
        : m_ButtonImage(picture),
          m_Selector(selector),
          m_CategoryText(caption),
          m_ButtonIndex(index),
          m_Category(category) {}

    void ClickedOnCategory();
    /// Marks the tab as selected or not. A selected tab takes no taps.
    void ShowSelector(bool active);

    void SetButtonImage(Sprite sprite) { m_ButtonImage->m_Sprite = std::move(sprite); }
    int GetButtonIndex() const { return m_ButtonIndex; }
    SpritesData::Category GetCategory() const { return m_Category; }

    Handle<Image> m_ButtonImage;
    Handle<Object> m_Selector;
    Handle<Label> m_CategoryText;
    Event<int> CategoryButtonClicked;

private:
    void Awake() override { m_Button = Owner().Get<Button>(); }

    int m_ButtonIndex;
    SpritesData::Category m_Category;
    Handle<Button> m_Button;
};

}  // namespace Quorlin

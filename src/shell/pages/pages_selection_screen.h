#pragma once

#include "engine/ui/scroll_lists.h"
#include "shell/pages/category_button.h"
#include "shell/pages/more_apps.h"

namespace Quorlin {

/// The colouring-page picker: a bar of category tabs over a grid of pages. `AppData::SelectedCategory` decides which
/// bar shows, and then follows the selected tab. For `CategorySelection` each tile stands for a whole category.
class PagesSelectionScreen : public PromotingScreen {
public:
    using Tabs = std::vector<Handle<CategoryButton>>;

    void GoBack();
    void OnPanelCentered(int toIndex, int /*fromIndex*/) { ChangeCategory(toIndex); }
    /// Selects the tab of that index in the bar that shows.
    void ChangeCategory(int index);

    Template m_ButtonPrefab;
    Handle<Object> m_ScrollRect;  ///< The parent of the tiles.
    SpritesData m_SpritesData;
    Handle<Object> SwipeHand;  ///< Optional.
    Handle<Object> m_NativeAd1, m_NativeAd2;
    Handle<Object> subselectionScroll;
    Handle<Object> m_CategorySelectionPanel, m_MagicalSelectionPanel;
    Tabs m_CategorySelectionButtons, m_MagicalSelectionButtons;
    Handle<ScrollSnap> m_CategorySelectionScroll;
    Handle<Object> panel;

private:
    void Start() override { StartRoutine(Open()); }
    Routine Open();
    Routine ShowTabBar();
    Routine LoadSprites();
    /// The first build is paced by `wait`; a rebuild replaces the tiles in one step.
    Routine LoadButtons(bool wait);
    void AddTile(const std::string& address);
    Sprite GetSprite(std::string_view spriteName) const;
    const Tabs& CurrentTabs() const;

    void OnButtonClicked(int index);
    void OnTileClicked(Object& tile, const std::string& address);
    void OpenGame(const std::string& buttonName);

    std::vector<Sprite> m_ButtonSprites;
    std::vector<std::string> m_ButtonAddresses;
    bool m_FirstTime = true;
    Job m_Build;

    void NeedParts(Parts& parts) const override {
        PromotingScreen::NeedParts(parts);
        parts.Need(m_ScrollRect, "m_ScrollRect")
            .Need(m_NativeAd1, "m_NativeAd1")
            .Need(m_NativeAd2, "m_NativeAd2")
            .Need(subselectionScroll, "subselectionScroll")
            .Need(m_CategorySelectionPanel, "m_CategorySelectionPanel")
            .Need(m_MagicalSelectionPanel, "m_MagicalSelectionPanel")
            .Need(m_CategorySelectionScroll, "m_CategorySelectionScroll")
            .Need(panel, "panel");
    }
};

}  // namespace Quorlin

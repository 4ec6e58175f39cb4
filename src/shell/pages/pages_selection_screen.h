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
    /// What the picker's scene builds for it: the panel that holds it all, the two bars of tabs, the grid and the
    /// tiles' parent in it, and the two places for native ads among the tiles.
    struct Layout {
        Object& panel;
        Object& tabBar;
        ScrollSnap& tabScroll;
        Tabs tabs;
        Object& magicalBar;
        Tabs magicalTabs;
        Object& grid;
        Object& tiles;
        Object& firstAd;
        Object& secondAd;
    };

    explicit PagesSelectionScreen(Layout layout)
        : m_ScrollRect(layout.tiles),
          m_NativeAd1(layout.firstAd),
          m_NativeAd2(layout.secondAd),
          subselectionScroll(layout.grid),
          m_CategorySelectionPanel(layout.tabBar),
          m_MagicalSelectionPanel(layout.magicalBar),
          m_CategorySelectionButtons(std::move(layout.tabs)),
          m_MagicalSelectionButtons(std::move(layout.magicalTabs)),
          m_CategorySelectionScroll(layout.tabScroll),
          panel(layout.panel) {}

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
};

}  // namespace Quorlin

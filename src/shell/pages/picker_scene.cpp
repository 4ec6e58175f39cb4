/*
 * Builds the scene of the colouring-page picker: the header, two alternative tab bars, the grid of
 * tiles and the promotions. The helpers return references to what they made, and
 * `BuildPickerScene` hands these to the screen's controller in one `Layout`. The controller
 * listens to the tabs itself when it opens; here the centred panel and the back button are
 * connected to it. Promotions come before the catalogue is extended, because a category gets its
 * extra tile when its promotion is found.
 */
#include "shell/pages/picker_scene.h"

#include "engine/media/audio.h"
#include "frame/ui/small_components.h"
#include "shell/pages/page_tiles.h"
#include "shell/pages/pages_selection_screen.h"
#include "shell/pages/promotions.h"

namespace Quorlin {
namespace {

using enum SpritesData::Category;

// Also the step of the endless row, the height of its bar and part of the grid's top offset, so a
// change moves them together.
constexpr Vec2 kTabSize{200, 240};

struct Tab {
    SpritesData::Category category;
    const char* caption;
    // Left empty for a category that has no promotional tile of its own.
    std::string_view moreAppKey = {};
};
// The order sets the indices: Free gets 0, Animal 1 and Winter 10.
constexpr Tab kTabs[] = {
    {Free, "Fun", PromotingScreen::kHuelet},
    {Animal, "Animals", PromotingScreen::kPebbitland},
    {Beauty, "Fashion", PromotingScreen::kWimbly},
    {Fairy, "Fairy tales", PromotingScreen::kNoxel},
    {Flower, "Flowers"},
    {Food, "Food"},
    {Halloween, "Halloween"},
    {Underwater, "Sea"},
    {Unicorn, "Unicorns"},
    {Vehicles, "Vehicles"},
    {Winter, "Winter"},
};
constexpr Tab kMagicalTabs[] = {{MagicalColoring, "Magic"}, {MirrorSprites, "Mirror"}};

CategoryButton& AddTab(Object& bar, const Tab& tab) {
    // Read before the tab is added, so that the first one gets 0. Both bars count from 0, so an
    // index has meaning within its own bar.
    const int index = bar.ChildCount();
    const std::string name = SpritesData::NameOf(tab.category);
    Object& object = bar.AddChild("Tab " + name, Anchors::Centered(kTabSize));
    object.Add<Graphic>();
    auto& button = object.Add<Button>();
    button.m_ShowsState = false;
    Image& picture = kit::AddImage(object, "Picture", Anchors::Top(164), LoadSprite("Tabs/" + name));
    Label& caption = kit::AddLabel(object, "Caption", Anchors::Top(44, 158), tab.caption, 32);

    Object& slot = object.AddChild("Slot", Anchors::Bottom(40));
    // The mask cuts off what lies outside the slot, so the selector can be hidden by moving it
    // out.
    slot.Add<Mask>();
    ShapeStyle line = kit::NeonStyle(theme::kCyan, ShapeStyle::kRound);
    line.fill = kWhite;
    line.glow = CategoryButton::kSelectorShown;
    Object& selector = slot.AddChild("Selector", Anchors::Bottom(14, CategoryButton::kSelectorHidden, 24));
    selector.Add<Panel>(line);
    auto& category = object.Add<CategoryButton>(index, tab.category, picture, caption, selector);
    button.m_OnClick.Subscribe(category, &CategoryButton::ClickedOnCategory);
    return category;
}

/// An endless row of tabs, with the selected one in the middle, and a hand that shows how to swipe it.
struct TabBar {
    Object& bar;
    ScrollSnap& snap;
    Object& hand;
    PagesSelectionScreen::Tabs tabs;
};

TabBar AddTabBar(Object& panel) {
    Object& bar = panel.AddChild("CategorySelectionPanel", Anchors::Top(kTabSize.y, menu::kHeaderHeight));
    bar.Add<Graphic>();
    bar.Add<Mask>();
    // The row is what scrolls; the bar around it stays still and clips it.
    Object& row = bar.AddChild("Content", Anchors::Fill());
    PagesSelectionScreen::Tabs tabs;
    for (const Tab& tab : kTabs) tabs.emplace_back(AddTab(row, tab));

    auto& snap = bar.Add<ScrollSnap>(row);
    auto& trigger = bar.Add<TriggerInfiniteScroll>();
    trigger.scrollRect = snap;
    auto& endless = bar.Add<InfiniteScroll>(snap, kTabSize.x);
    endless.m_FillsView = true;
    trigger.infiniteScroll = endless;

    // A child of the bar and not of the row, so the hand neither scrolls with the tabs nor counts
    // as one.
    Object& hand = kit::AddIcon(bar, Anchors::At(Anchor::kRight, {-90, 0}, {96, 96}), "Hand").Owner();
    hand.m_Name = "SwipeHand";
    tween::AnchoredMoveX(hand, hand, -260, 1.1f).SetEase(Ease::InOutSine).Yoyo().Ambient();
    return {bar, snap, hand, std::move(tabs)};
}

/// Fills `tabs` with the bar's.
Object& AddMagicalTabBar(Object& panel, PagesSelectionScreen::Tabs& tabs) {
    Object& bar =
        panel.AddChild("MagicalSelectionPanel",
                       Anchors{Anchor::kTop, Anchor::kTop, Anchor::kTop, {0, -menu::kHeaderHeight}, kTabSize});
    // This bar has no `ScrollSnap`, so a tap here must reach `ChangeCategory` without a centred
    // panel.
    bar.Add<LayoutGroup>(Axis::Horizontal, kTabSize, Vec2{80, 0});
    for (const Tab& tab : kMagicalTabs) tabs.emplace_back(AddTab(bar, tab));
    return bar;
}

void BuildPageTile(Object& tile) {
    constexpr float kMargin = 22;
    auto& frame = tile.Add<Panel>(kit::NeonStyle(theme::EdgeColor(tile.SiblingIndex())));
    tile.Add<Button>();
    Image& outline = kit::AddImage(tile, "Outline", Anchors::Fill(kMargin), nullptr);
    Image& thumbnail = kit::AddImage(tile, "Thumbnail", Anchors::Fill(kMargin), nullptr);
    // The caption is built into each tile but hidden; `AddTile` shows it for a promotional one.
    tile.Add<ScrivelPagesButton>(frame, outline, thumbnail, AddAdCaption(tile)).ShowMoreAppADText(false);
}

}  // namespace

void BuildPickerScene(Scene& scene) {
    const menu::Page page(scene);
    Object& panel = page.AddLoweringPanel("Panel");
    Button& back = menu::AddHeader(panel, "Pick a picture");
    TabBar tabs = AddTabBar(panel);
    PagesSelectionScreen::Tabs magicalTabs;
    Object& magicalBar = AddMagicalTabBar(panel, magicalTabs);
    ScrollView& grid = menu::AddTileGrid(panel, menu::kHeaderHeight + kTabSize.y);
    Object& firstAd = grid.Content().AddChild("SelectionScreen Native 1", Anchors());
    Object& secondAd = grid.Content().AddChild("SelectionScreen Native 2", Anchors());

    // Moving `tabs.tabs` empties that vector alone: `tabs.snap` and `tabs.hand` are references and
    // stay valid for the lines below.
    auto& picker =
        page.controller.Add<PagesSelectionScreen>(PagesSelectionScreen::Layout{.panel = panel,
                                                                               .tabBar = tabs.bar,
                                                                               .tabScroll = tabs.snap,
                                                                               .tabs = std::move(tabs.tabs),
                                                                               .magicalBar = magicalBar,
                                                                               .magicalTabs = std::move(magicalTabs),
                                                                               .grid = grid.Owner(),
                                                                               .tiles = grid.Content(),
                                                                               .firstAd = firstAd,
                                                                               .secondAd = secondAd});
    page.controller.Add<AudioSource>("Sounds/Click");
    back.m_OnClick.Subscribe(picker, &PagesSelectionScreen::GoBack);
    // An ordinary tab is selected here, once its panel is centred, whether by a swipe or by a tap
    // that scrolled to it.
    tabs.snap.m_PanelCentered.Subscribe(picker, &PagesSelectionScreen::OnPanelCentered);
    picker.SwipeHand = tabs.hand;
    picker.m_ButtonPrefab = Template("Page", Anchors(), BuildPageTile);

    AddPromotions(page, picker);
    picker.m_SpritesData = SpritesData::FromCatalogue();
    for (const Tab& tab : kTabs) {
        // The key becomes one more address at the end of the category's list, so `AddTile` meets
        // it after the pages. Categories without a promotion keep their list as it was.
        if (picker.FindMoreApp(tab.moreAppKey))
            picker.m_SpritesData.GetCategoryButtonList(tab.category).emplace_back(tab.moreAppKey);
    }
}

}  // namespace Quorlin

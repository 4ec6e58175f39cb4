#include "shell/pages/picker_scene.h"

#include "engine/media/audio.h"
#include "frame/ui/small_components.h"
#include "shell/pages/page_tiles.h"
#include "shell/pages/pages_selection_screen.h"
#include "shell/pages/promotions.h"

namespace Quorlin {
namespace {

using enum SpritesData::Category;

constexpr Vec2 kTabSize{200, 240};

struct Tab {
    SpritesData::Category category;
    const char* caption;
    std::string_view moreAppKey = {};
};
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
    const int index = bar.ChildCount();
    const std::string name = SpritesData::NameOf(tab.category);
    Object& object = bar.AddChild("Tab " + name, Anchors::Centered(kTabSize));
    object.Add<Graphic>();
    auto& button = object.Add<Button>();
    button.m_ShowsState = false;
    auto& category = object.Add<CategoryButton>(index, tab.category);
    button.m_OnClick.Subscribe(category, &CategoryButton::ClickedOnCategory);
    category.m_ButtonImage = kit::AddImage(object, "Picture", Anchors::Top(164), LoadSprite("Tabs/" + name));
    category.m_CategoryText = kit::AddLabel(object, "Caption", Anchors::Top(44, 158), tab.caption, 32);

    Object& slot = object.AddChild("Slot", Anchors::Bottom(40));
    slot.Add<Mask>();
    ShapeStyle line = kit::NeonStyle(theme::kCyan, ShapeStyle::kRound);
    line.fill = kWhite;
    line.glow = CategoryButton::kSelectorShown;
    category.m_Selector = slot.AddChild("Selector", Anchors::Bottom(14, CategoryButton::kSelectorHidden, 24));
    category.m_Selector->Add<Panel>(line);
    return category;
}

/// An endless row of tabs, with the selected one in the middle.
void AddTabBar(Object& panel, PagesSelectionScreen& picker) {
    Object& bar = panel.AddChild("CategorySelectionPanel", Anchors::Top(kTabSize.y, menu::kHeaderHeight));
    bar.Add<Graphic>();
    bar.Add<Mask>();
    Object& row = bar.AddChild("Content", Anchors::Fill());
    for (const Tab& tab : kTabs) picker.m_CategorySelectionButtons.emplace_back(AddTab(row, tab));

    auto& snap = bar.Add<ScrollSnap>(row);
    snap.m_PanelCentered.Subscribe(picker, &PagesSelectionScreen::OnPanelCentered);
    auto& trigger = bar.Add<TriggerInfiniteScroll>();
    trigger.scrollRect = snap;
    trigger.infiniteScroll = bar.Add<InfiniteScroll>(snap, kTabSize.x);
    picker.m_CategorySelectionPanel = bar;
    picker.m_CategorySelectionScroll = snap;

    Object& hand = kit::AddIcon(bar, Anchors::At(Anchor::kRight, {-90, 0}, {96, 96}), "Hand").Owner();
    hand.m_Name = "SwipeHand";
    tween::AnchoredMoveX(hand, hand, -260, 1.1f).SetEase(Ease::InOutSine).Yoyo().Ambient();
    picker.SwipeHand = hand;
}

void AddMagicalTabBar(Object& panel, PagesSelectionScreen& picker) {
    Object& bar =
        panel.AddChild("MagicalSelectionPanel",
                       Anchors{Anchor::kTop, Anchor::kTop, Anchor::kTop, {0, -menu::kHeaderHeight}, kTabSize});
    bar.Add<LayoutGroup>(Axis::Horizontal, kTabSize, Vec2{80, 0});
    for (const Tab& tab : kMagicalTabs) picker.m_MagicalSelectionButtons.emplace_back(AddTab(bar, tab));
    picker.m_MagicalSelectionPanel = bar;
}

void BuildPageTile(Object& tile) {
    constexpr float kMargin = 22;
    auto& page = tile.Add<ScrivelPagesButton>();
    page.m_Frame = tile.Add<Panel>(kit::NeonStyle(theme::EdgeColor(tile.SiblingIndex())));
    tile.Add<Button>();
    page.m_ButtonSprite = kit::AddImage(tile, "Outline", Anchors::Fill(kMargin), nullptr);
    page.m_SavedButton = kit::AddImage(tile, "Thumbnail", Anchors::Fill(kMargin), nullptr);
    page.m_MoreAppsADText = AddAdCaption(tile);
    page.ShowMoreAppADText(false);
}

}  // namespace

void BuildPickerScene(Scene& scene) {
    const menu::Page page(scene);
    auto& picker = page.controller.Add<PagesSelectionScreen>();
    page.controller.Add<AudioSource>("Sounds/Click");
    Object& panel = page.AddLoweringPanel("Panel");
    picker.panel = panel;
    menu::AddHeader(panel, "Pick a picture").m_OnClick.Subscribe(picker, &PagesSelectionScreen::GoBack);
    AddTabBar(panel, picker);
    AddMagicalTabBar(panel, picker);

    ScrollView& grid = menu::AddTileGrid(panel, menu::kHeaderHeight + kTabSize.y);
    picker.subselectionScroll = grid.Owner();
    picker.m_ScrollRect = grid.Content();
    picker.m_ButtonPrefab = Template("Page", Anchors(), BuildPageTile);
    picker.m_NativeAd1 = grid.Content().AddChild("SelectionScreen Native 1", Anchors());
    picker.m_NativeAd2 = grid.Content().AddChild("SelectionScreen Native 2", Anchors());

    AddPromotions(page, picker);
    picker.m_SpritesData = SpritesData::FromCatalogue();
    for (const Tab& tab : kTabs) {
        if (picker.FindMoreApp(tab.moreAppKey))
            picker.m_SpritesData.GetCategoryButtonList(tab.category).emplace_back(tab.moreAppKey);
    }
}

}  // namespace Quorlin

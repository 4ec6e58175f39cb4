/*
 * Runs the colouring-page picker: it opens on the selected category, lets the user change tabs and
 * starts the game on the chosen page. `Open` works in a fixed order: tab bar, thumbnails, address
 * list, reveal, tiles. A tap on a magical tab calls `ChangeCategory` directly, while a tap on an
 * ordinary tab scrolls the row, and the centred panel then brings its index to `ChangeCategory`.
 * The methods share `AppData::SelectedCategory`, which decides the bar, the address list and what
 * a tap on a tile does.
 */
#include "shell/pages/pages_selection_screen.h"

#include "engine/core/scenes.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "frame/app_data.h"
#include "frame/content/addressables_helper.h"
#include "frame/kit/banner.h"
#include "frame/kit/shake.h"
#include "frame/scene_transition_manager.h"
#include "shell/menu_actions.h"
#include "shell/pages/page_tiles.h"

namespace Quorlin {
namespace {

using Category = SpritesData::Category;

bool IsMagical(Category category) {
    return category == Category::MagicalColoring || category == Category::MirrorSprites;
}
bool IsOverview() { return AppData::SelectedCategory == Category::CategorySelection; }

/// The labels of all the tabs of one bar, so that a change of tab needs no load.
std::vector<std::string> LabelsOfCurrentBar() {
    std::vector<std::string> labels;
    for (const auto& [category, label] : AppData::AddressableLabels) {
        // Keeps a label when its category and the selected one are both magical or both not. With
        // MirrorSprites selected, a label of MagicalColoring passes and one of Free does not.
        if (category != Category::CategorySelection && IsMagical(category) == IsMagical(AppData::SelectedCategory))
            labels.emplace_back(label);
    }
    return labels;
}

// Cuts the category out of the address: "Animal 2_x" gives "Animal 2", then "Animal", while
// "gamebg_x" stands for Free.
void ReopenOnCategoryOf(std::string_view address) {
    const std::string name = Before(address, '_');
    const auto category = SpritesData::ParseCategory(name == "gamebg" ? "Free" : Before(name, ' '));
    // The name is checked first, so an unknown one does not start the leaving.
    if (!category || !BeginLeaving()) return;
    AppData::SelectedCategory = *category;
    Scenes::Load(AppData::ColoringPagesSelectionScreen);
}

}  // namespace

const PagesSelectionScreen::Tabs& PagesSelectionScreen::CurrentTabs() const {
    return IsMagical(AppData::SelectedCategory) ? m_MagicalSelectionButtons : m_CategorySelectionButtons;
}

Routine PagesSelectionScreen::Open() {
    kit::ShowBannerAbove(*panel);
    for (const auto& hidden : {m_NativeAd1, m_NativeAd2, m_TouchBlock}) hidden->SetActive(false);
    co_await ShowTabBar();
    co_await LoadSprites();

    // Read after the waits, because the selected tab may have changed while the sprites loaded.
    m_ButtonAddresses = m_SpritesData.GetCategoryButtonList(AppData::SelectedCategory);
    Log::Debug("m_ButtonAddresses {}", m_ButtonAddresses.size());
    SceneTransitionManager::Instance->RevealScene();
    m_Build = StartRoutine(LoadButtons(true));
}

Routine PagesSelectionScreen::ShowTabBar() {
    constexpr float kGridTopWithoutBar = -270;
    const Category category = AppData::SelectedCategory;
    const bool magical = IsMagical(category), barless = category == Category::SpiralMandala;
    m_MagicalSelectionPanel->SetActive(magical);
    m_CategorySelectionPanel->SetActive(!magical && !barless);
    if (barless) {
        subselectionScroll->m_Rect.SetOffsetMax({subselectionScroll->m_Rect.OffsetMax().x, kGridTopWithoutBar});
        co_return;
    }
    if (SwipeHand && category == Category::MagicalColoring) SwipeHand->SetActive(false);
    for (const auto& tab : CurrentTabs())
        tab->CategoryButtonClicked.Subscribe(*this, &PagesSelectionScreen::OnButtonClicked);
    // The tap below leads to `GoToPanel`, which needs panels to go to. The magical bar does not
    // use the scroll and skips the wait.
    if (!magical) co_await Until([this] { return !m_CategorySelectionScroll->Panels().empty(); });

    for (const auto& tab : CurrentTabs()) {
        // Selects the opening category by the same path as a tap. No tab stands for
        // CategorySelection, so there this loop selects nothing.
        if (tab->GetCategory() == category) OnButtonClicked(tab->GetButtonIndex());
    }
}

Routine PagesSelectionScreen::LoadSprites() {
    co_await AddressablesHelper::WaitForInit().Done();
    const auto loading = AddressablesHelper::LoadAssetsByLabels(
        *this, LabelsOfCurrentBar(), [this](std::vector<Sprite> sprites) { m_ButtonSprites = std::move(sprites); },
        false);
    co_await loading.Done();
    if (!IsMagical(AppData::SelectedCategory)) Log::Debug("Buttons Loaded");
}

void PagesSelectionScreen::OnButtonClicked(int index) {
    if (IsMagical(AppData::SelectedCategory)) {
        ChangeCategory(index);
    } else {
        m_CategorySelectionScroll->GoToPanel(index);
    }
}

void PagesSelectionScreen::ChangeCategory(int index) {
    // The category names the folder in which the chosen page will be saved.
    if (IsLeaving()) return;
    for (const auto& tab : CurrentTabs()) {
        const bool selected = tab->GetButtonIndex() == index;
        tab->ShowSelector(selected);
        if (selected) AppData::SelectedCategory = tab->GetCategory();
    }
    // While the screen opens, the choice is just recorded: `Open` builds the first tiles itself
    // once the sprites are there.
    if (m_FirstTime) return;

    // The paced build reads `m_ButtonAddresses` by index after a pause, so it must end before the
    // list is replaced, or it would add tiles of the new category a second time.
    m_Build.Stop();
    m_ButtonAddresses = m_SpritesData.GetCategoryButtonList(AppData::SelectedCategory);
    Log::Debug("{}here", SpritesData::NameOf(AppData::SelectedCategory));
    if (SwipeHand && AppData::SelectedCategory != Category::MagicalColoring) SwipeHand->SetActive(false);
    m_Build = StartRoutine(LoadButtons(false));
}

Routine PagesSelectionScreen::LoadButtons(bool wait) {
    constexpr size_t kTilesAtOnce = 2;
    constexpr float kSecondsPerTile = 0.02f;
    m_FirstTime = false;
    Log::Debug("Load Buttons");
    if (!wait) {
        for (const auto& tile : m_ScrollRect->Children()) {
            // The places for native ads share the tiles' parent and are told apart by name, so
            // they outlive a rebuild.
            if (!Contains(tile->m_Name, "SelectionScreen Native")) tile->DestroyNow();
        }
        m_ScrollRect->GetInParents<ScrollView>()->SetNormalizedPosition(1);
    }
    for (size_t i = 0; i < m_ButtonAddresses.size(); ++i) {
        // Two tiles come at once, the others one by one. Ten tiles take eight pauses of 0.02, at
        // least 0.16 seconds.
        if (wait && i >= kTilesAtOnce) co_await Seconds(kSecondsPerTile);
        AddTile(m_ButtonAddresses[i]);
    }
}

void PagesSelectionScreen::AddTile(const std::string& address) {
    Object& tile = m_ButtonPrefab.Instantiate(*m_ScrollRect);
    auto& page = *tile.Get<ScrivelPagesButton>();
    if (Contains(address, "MoreApp")) {
        tile.m_Name = address;
        page.ShowMoreAppADText(true);
        WireMoreAppTile(tile, address);
        return;
    }
    tile.m_Name = IsOverview() ? Before(address, '_') : address;
    page.m_ButtonSprite->m_Sprite = GetSprite(address);
    // The lambda holds its own copy of the address, as the list it came from is replaced on a
    // change of tab.
    tile.Get<Button>()->m_OnClick.Subscribe(tile, [this, &tile, address] { OnTileClicked(tile, address); });
}

// A name without a loaded sprite gives null, and the tile is still made.
Sprite PagesSelectionScreen::GetSprite(std::string_view spriteName) const {
    const auto match = std::ranges::find(m_ButtonSprites, spriteName, &Picture::Name);
    return match == m_ButtonSprites.end() ? nullptr : *match;
}

void PagesSelectionScreen::OnTileClicked(Object& tile, const std::string& address) {
    PlayClick();
    if (IsOverview()) return ReopenOnCategoryOf(address);
    // `BeginLeaving` is asked before the shake and the game opens after it, so a refusal plays no
    // shake and opens nothing.
    if (BeginLeaving()) kit::Shake(*this, tile).OnComplete([this, address] { OpenGame(address); });
}

void PagesSelectionScreen::OpenGame(const std::string& buttonName) {
    AppData::SelectedScrivelImage = buttonName;
    SceneTransitionManager::Instance->GoToScene(AppData::GameScene, false);
}

void PagesSelectionScreen::GoBack() {
    if (IsLeaving()) return;
    PlayClick();
    // The key is taken from the category the user was in, so this must come before the reset to
    // Free.
    Preferences::SetFloat(CategoryKey(AppData::SelectedCategory), 0);
    AppData::SelectedCategory = Category::Free;
    GoBackTo(AppData::CategorySelectionScreen);
}

}  // namespace Quorlin

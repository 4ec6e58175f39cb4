#include "shell/pages/pages_handler.h"

#include "engine/core/screen.h"
#include "engine/storage/limits.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "frame/app_data.h"
#include "frame/kit/banner.h"
#include "frame/scene_transition_manager.h"
#include "shell/menu_actions.h"
#include "shell/pages/page_tiles.h"

namespace Quorlin {

Routine PagesHandler::Open() {
    constexpr int kFirstPageCount = 10, kMoreAppsPlace = 9, kTilesPerFrame = 6;
    // A list that does not ask for the banner may still find the chooser's on the screen.
    m_Kind.showsBanner ? kit::ShowBannerAbove(*panel) : kit::LowerUnderBanner(*panel);
    kit::LowerUnderBanner(*panel_1);
    const int stored = Preferences::GetInt(m_Kind.countKey);
    if (stored > Limits::kMaxPageCount) Log::Warning("{} pages for {} cannot be shown", stored, m_Kind.countKey);
    m_FreeImages = stored > 0 && stored <= Limits::kMaxPageCount ? stored : kFirstPageCount;
    co_await EndOfFrame();

    // The first screenful is made behind the overlay and the rest once the list shows, a few tiles a frame, so that a
    // long list neither keeps the child waiting nor makes a long frame. The promotional tile goes after the ninth page.
    const int beforeReveal = std::max(FirstScreenful(), kMoreAppsPlace + 1);
    bool revealed = false;
    while (true) {
        for (int i = 0; i < kTilesPerFrame && m_Built < m_FreeImages; ++i) AddTile(++m_Built);
        if (!revealed && (m_Built >= beforeReveal || m_Built == m_FreeImages)) {
            revealed = true;
            if (m_MoreApps) AddMoreApps(*m_MoreApps, m_Kind.moreAppKey, kMoreAppsPlace);
            tween::Scale(*this, *m_PlusButton, 1, PageTile::kPopSeconds);
            SceneTransitionManager::Instance->RevealScene();
        }
        if (m_Built == m_FreeImages) break;
        co_await NextFrame();
    }
}

int PagesHandler::FirstScreenful() const {
    const auto* grid = m_ScrollContentRect->Get<LayoutGroup>();
    if (!grid) return 0;
    const float rows = std::ceil(Screen::SafeArea().Height() / (grid->m_Cell.y + grid->m_Spacing.y));
    return grid->m_Columns * static_cast<int>(rows);
}

void PagesHandler::AddTile(int number) {
    m_ButtonPrefab.Instantiate(*m_ScrollContentRect).m_Name = fmt::format("{} {}", m_Kind.tilePrefix, number);
    m_PlusButton->SetAsLastSibling();
}

void PagesHandler::AddBlankPage() {
    // A page was chosen and the screen is going.
    if (IsLeaving() || m_FreeImages == std::numeric_limits<int>::max()) return;
    Preferences::SetInt(m_Kind.countKey, ++m_FreeImages);
    // While the list is still being made, the new page's tile comes in its turn.
    if (m_Built == m_FreeImages - 1) AddTile(++m_Built);
}

void PagesHandler::AddMoreApps(Object& adButton, std::string_view appName, int index) {
    adButton.SetSiblingIndex(index);
    WireMoreAppTile(adButton, appName);
}

void PagesHandler::GoBack() { GoBackTo(AppData::CategorySelectionScreen); }

}  // namespace Quorlin

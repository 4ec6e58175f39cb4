#include "shell/pages/pages_handler.h"

#include "engine/storage/limits.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "frame/app_data.h"
#include "frame/scene_transition_manager.h"
#include "shell/menu_actions.h"
#include "shell/pages/page_tiles.h"

namespace Quorlin {

Routine PagesHandler::Open() {
    constexpr int kFirstPageCount = 10, kTilesAtOnce = 2, kMoreAppsPlace = 9;
    constexpr float kSecondsPerTile = 0.1f;
    // A list that does not ask for the banner may still find the chooser's on the screen.
    m_Kind.showsBanner ? ShowBannerAbove(*panel) : LowerUnderBanner(*panel);
    LowerUnderBanner(*panel_1);
    const int stored = Preferences::GetInt(m_Kind.countKey);
    if (stored > Limits::kMaxPageCount) Log::Warning("{} pages for {} cannot be shown", stored, m_Kind.countKey);
    m_FreeImages = stored > 0 && stored <= Limits::kMaxPageCount ? stored : kFirstPageCount;
    co_await EndOfFrame();

    for (int i = 0; i < m_FreeImages; ++i) {
        if (i >= kTilesAtOnce) co_await Seconds(kSecondsPerTile);
        AddTile(i + 1);
    }
    if (m_MoreApps) AddMoreApps(*m_MoreApps, m_Kind.moreAppKey, kMoreAppsPlace);
    tween::Scale(*this, *m_PlusButton, 1, PageTile::kPopSeconds);
    SceneTransitionManager::Instance->RevealScene();
}

void PagesHandler::AddTile(int number) {
    m_ButtonPrefab.Instantiate(*m_ScrollContentRect).m_Name = fmt::format("{} {}", m_Kind.tilePrefix, number);
    m_PlusButton->SetAsLastSibling();
}

void PagesHandler::AddOneBlankPage() {
    Preferences::SetInt(m_Kind.countKey, ++m_FreeImages);
    AddTile(m_FreeImages);
}

void PagesHandler::AddMoreApps(Object& adButton, std::string_view appName, int index) {
    adButton.SetSiblingIndex(index);
    WireMoreAppTile(adButton, appName);
}

void PagesHandler::GoBack() { GoBackTo(AppData::CategorySelectionScreen); }

}  // namespace Quorlin

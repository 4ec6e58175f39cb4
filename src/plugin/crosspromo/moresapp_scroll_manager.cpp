/*
 * Waits briefly for the feed's handler, adds one tile a frame to the scroll list, then shows the
 * card and slides the whole panel into place. If the handler is absent or has no list by then, the
 * routine ends and the card stays hidden.
 */
#include "plugin/crosspromo/moresapp_scroll_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "platform/links.h"
#include "plugin/crosspromo/moreapps_handler.h"

namespace Quorlin::ScrollableMoreapps {
namespace {

constexpr float kGraceSeconds = 0.2f;
constexpr float kSlideDelay = 0.1f;
constexpr float kSlideSeconds = 0.7f;

}  // namespace

Routine MoresappScrollManager::LoadApps() {
    co_await Seconds(kGraceSeconds);
    const auto& feed = MoreappsHandler::Instance;
    if (!feed || !feed->CanShowMoreApps) co_return Log::Debug("MoreApps Not Ready!");
    co_await LoadMoreApps();
}

Routine MoresappScrollManager::LoadMoreApps() {
    // The loop pauses at each tile while it refers into the handler's list, so that list must not
    // be rebuilt before the loop ends.
    for (const MoreApp& app : MoreappsHandler::Instance->GetMoreApps()) {
        Object& tile = m_moreAppPrefab.Instantiate(*m_contentTransform);
        // The count includes the new tile, so in an empty list the first is "MoreApp 1".
        tile.m_Name += fmt::format(" {}", m_contentTransform->ChildCount());
        tile.GetInChildren<Image>()->m_Sprite = MoreappsHandler::LoadSprite(app.SpriteName);
        Log::Debug("MoreApp.SpriteName {} :: MoreApp.StoreLink: {} ", app.SpriteName, app.StoreLink);
        tile.Get<Button>()->m_OnClick.Subscribe(*this, [link = app.StoreLink] {
            Log::Debug("MoreApp.StoreLink: {}", link);
            Links::Open(link);
        });
        // A picture a frame, so that a long feed never holds the home screen up.
        co_await NextFrame();
    }
    m_moreAppPanel->SetActive(true);
    CallLater(*this, kSlideDelay, [this] { InitScroll(); });
}

void MoresappScrollManager::InitScroll() {
    // `OutBack` carries the panel a little past 0 before it settles there.
    tween::AnchoredMoveY(*this, Owner(), 0, kSlideSeconds).SetEase(Ease::OutBack);
}

}  // namespace Quorlin::ScrollableMoreapps

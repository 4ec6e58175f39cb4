/*
 * Keeps a screen's top bar or a menu's panel clear of the ad banner. The distances come from a
 * place component that the builder put on the panel; a lookup that finds none ends in a fatal log.
 * Most calls ask AdsHandler once and act on the answer, while a panel that may rise gets a routine
 * that goes on asking.
 */
#include "frame/kit/banner.h"

#include "ads/ads_handler.h"
#include "engine/core/routine.h"

namespace Quorlin::kit {
namespace {

/// The place that the builder put on `panel`, which must be one of its bars or panels.
template <class Place>
const Place& PlaceOf(const Object& panel, std::string_view maker) {
    const auto* place = panel.Get<Place>();
    if (!place) Log::Fatal(fmt::format("\"{}\" has no place for the banner: only {} makes room", panel.m_Name, maker));
    return *place;
}
const BannerPlace& BarPlaceOf(const Object& topBar) { return PlaceOf<BannerPlace>(topBar, "a kit::TopBar's panel"); }
const MenuBannerPlace& MenuPlaceOf(const Object& panel) { return PlaceOf<MenuBannerPlace>(panel, "a menu's panel"); }

void MoveTo(Object& topBar, float y) { topBar.m_Rect.position = {0, y}; }

/// Consent may be given or taken back while the screen shows: the panel makes room exactly while there are ads.
Routine FollowTheAds(Object& panel) {
    // Both positions are taken once, before the first move, so repeated changes cannot add up.
    // With a resting y of -300 and a rise of 120, the panel goes between -300 and -180.
    const Vec2 underBanner = panel.m_Rect.position, raised{0, underBanner.y + MenuPlaceOf(panel).riseWithoutBanner};
    while (true) {
        const bool ready = AdsHandler::IsReady();
        panel.m_Rect.position = ready ? underBanner : raised;
        // Waits for an answer other than the one just acted on, so the panel is moved only at a
        // change.
        co_await Until([ready] { return AdsHandler::IsReady() != ready; });
    }
}

}  // namespace

bool MakeRoomForBanner(Object& topBar, BannerAtStart wish) {
    const BannerPlace& place = BarPlaceOf(topBar);
    if (AdsHandler::IsReady() && wish != BannerAtStart::kHide) {
        AdsHandler::ShowBanner();
        MoveTo(topBar, place.yWithBanner);
        return true;
    }
    if (wish != BannerAtStart::kShowOrLeave) AdsHandler::HideBanner();
    if (place.yWithoutBanner) MoveTo(topBar, *place.yWithoutBanner);
    return false;
}

void PlaceUnderBanner(Object& topBar) {
    if (AdsHandler::IsReady()) MoveTo(topBar, BarPlaceOf(topBar).yWithBanner);
}

void LowerUnderBanner(Object& panel) {
    // Looked up before the question about ads, so a panel without its place fails even where there
    // are none.
    const float top = MenuPlaceOf(panel).topUnderBanner;
    if (AdsHandler::IsReady()) panel.m_Rect.SetOffsetMax({panel.m_Rect.OffsetMax().x, -top});
}

void ShowBannerAbove(Object& panel) {
    if (AdsHandler::IsReady()) AdsHandler::ShowBanner();
    LowerUnderBanner(panel);
}

void ShowBannerOrRaise(Object& panel) {
    if (AdsHandler::IsReady()) AdsHandler::ShowBanner();
    Routine::Start(panel, FollowTheAds(panel));
}

}  // namespace Quorlin::kit

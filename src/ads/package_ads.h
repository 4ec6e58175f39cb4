#pragma once

#include "ads/ad_rules.h"
#include "platform/ads/mobile_services_ads.h"

/// The calls to the mobile-services package that need the user's consent. Without it no ad is ever ready.
namespace Quorlin::PackageAds {

inline void LoadFullScreenAds() {
    if (!AdsAreAllowed()) return;
    MobileServicesAds::Get().Load(FullScreenAd::Kind::Interstitial);
    MobileServicesAds::Get().Load(FullScreenAd::Kind::Rewarded);
}

inline bool IsReady(FullScreenAd::Kind kind) { return AdsAreAllowed() && MobileServicesAds::Get().IsReady(kind); }

inline bool ShowIfReady(FullScreenAd::Kind kind) {
    const bool ready = IsReady(kind);
    if (ready) MobileServicesAds::Get().Show(kind);
    return ready;
}

inline void ShowBanner(AdPosition position, MobileServicesAds::BannerSize size) {
    if (AdsAreAllowed()) MobileServicesAds::Get().ShowBanner(position, size);
}

}  // namespace Quorlin::PackageAds

/*
 * Passes static ad calls on to PackageAds and MobileServicesAds, and relays the service's reward
 * event to the static RewardAdCompleted. Start waits for consent and an initialized client before
 * it loads the full-screen ads.
 */
#include "ads/ad_facade.h"

#include "ads/package_ads.h"
#include "common/singleton_component.h"
#include "platform/toast.h"

namespace Quorlin {

void ADSHandler::Awake() { KeepFirstCopy(Instance, *this); }

void ADSHandler::OnEnable() {
    // Subscribed on enabling and dropped on disabling, so a disabled handler passes no rewards on.
    MobileServicesAds::Get().m_RewardedAdCompleted.Subscribe(*this, [] { RewardAdCompleted.Raise(); });
}

void ADSHandler::Start() {
    // Once the client is up, the ad manager has set the child-directed tag.
    const auto canLoad = [] { return AdsAreAllowed() && MobileServicesAds::Get().ClientState().initialized; };
    ComponentExtensions::WaitUntilAndInvoke(*this, canLoad, PackageAds::LoadFullScreenAds);
}

void ADSHandler::OnDisable() { MobileServicesAds::Get().m_RewardedAdCompleted.Unsubscribe(*this); }

void ADSHandler::SHOW_BANNER_AD() {
    PackageAds::ShowBanner(AdPosition::Bottom, MobileServicesAds::BannerSize::Default);
}

void ADSHandler::DESTROY_BANNER_AD() { MobileServicesAds::Get().DestroyBanner(); }

bool ADSHandler::SHOW_REWARD_AD() {
    const bool shown = PackageAds::ShowIfReady(FullScreenAd::Kind::Rewarded);
    // Only the rewarded ad answers a failure with a toast; an interstitial that is not ready is
    // skipped silently.
    if (!shown) ShowNoAdToast();
    return shown;
}

bool ADSHandler::SHOW_INTERSTITIAL_AD() { return PackageAds::ShowIfReady(FullScreenAd::Kind::Interstitial); }

void ADSHandler::ShowNoAdToast() {
    if (Instance) Toast::Get().Show("No AD available at this moment");
}

}  // namespace Quorlin

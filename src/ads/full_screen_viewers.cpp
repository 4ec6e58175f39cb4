/*
 * Ties each loader to the consent, the network and the unit ids, and closes the reload loop.
 * `StartLoadingAd` waits for the ad manager and consent, then makes the first load; after that the
 * loader's `m_ReloadDue` leads back into the viewer's load method. Showing goes through
 * `CheckLoaded`, which starts a load when none is held or under way.
 */
#include "ads/full_screen_viewers.h"

#include "ads/ad_rules.h"
#include "ads/ads_handler.h"
#include "common/extensions.h"
#include "engine/core/time.h"

namespace Quorlin {
namespace {

bool CanStartLoading() { return AdsHandler::IsReady() && AdsAreAllowed(); }

}  // namespace

void InterstitialAdViewer::Awake() {
    if (!KeepFirstCopy(Instance, *this)) return;
    m_Loader.m_ReloadDue.Subscribe(*this, [this](float delay) { LoadInterstitialAd(delay); });
}

void InterstitialAdViewer::StartLoadingAd() {
    ComponentExtensions::WaitUntilAndInvoke(*this, CanStartLoading, [this] { LoadInterstitialAd(); });
}

void InterstitialAdViewer::LoadInterstitialAd() {
    if (AdsHandler::IsNetworkReachable()) Load(kFirstDelay);
}

void InterstitialAdViewer::LoadInterstitialAd(float delay) {
    // After a close or a failure the state is no longer `Loaded`, so reloads pass; an ad still
    // waiting to be shown is not replaced.
    if (m_Loader.adLoadState != AdLoadState::Loaded) Load(delay);
}

void InterstitialAdViewer::Load(float delay) {
    if (AdsHandler::Instance) m_Loader.Load(AdsHandler::Instance->InterstitialADUnitId(), delay);
}

void InterstitialAdViewer::ShowInterstitialAd() {
    Log::Debug("Inside ShowInterstitialAd");
    // This comes before the check of the time, so a missing ad is requested even when it is too
    // early to show one.
    if (!AdsAreAllowed() || !m_Loader.CheckLoaded([this] { LoadInterstitialAd(); })) return;
    // An ad that is not yet due stays loaded, and the clock restarts only when one was really
    // shown.
    if (IsInterstitialDue(LastInterstitialShownTime) && m_Loader.Show()) LastInterstitialShownTime = Time::Now();
}

void RewardedAdViewer::Awake() {
    // The loader was made with a delay of 0 after a close, so the next ad is requested at once;
    // after failures the longer delays arrive here.
    m_Loader.m_ReloadDue.Subscribe(*this, &RewardedAdViewer::LoadRewardedAd);
    m_Loader.m_RewardEarned.Subscribe(*this, [this](const std::string& type, double amount) {
        Log::Debug("User has earned the reward. Reward type : {} Reward amount : {}", type, amount);
        OnRewardEarned.Raise();
    });
}

void RewardedAdViewer::StartLoadingAd() {
    ComponentExtensions::WaitUntilAndInvoke(*this, CanStartLoading, [this] { LoadRewardedAd(); });
}

void RewardedAdViewer::LoadRewardedAd(float delay) {
    if (AdsHandler::IsNetworkReachable()) m_Loader.Load(useTestAd ? ADTestUnitId : _adUnitId, delay);
}

bool RewardedAdViewer::ShowRewardedAd() {
    Log::Debug("Inside ShowRewardedAd");
    return AdsAreAllowed() && m_Loader.CheckLoaded([this] { LoadRewardedAd(); }) && m_Loader.Show();
}

}  // namespace Quorlin

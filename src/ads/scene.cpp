/*
 * Builds the objects of the ad layer and gives the manager its interstitial viewer. The rewarded
 * viewer is different: it lives only as long as its scene, so a subscription to `m_Building` adds
 * a new one whenever that scene is built.
 */
#include "ads/scene.h"

#include "ads/ad_facade.h"
#include "ads/ads_handler.h"
#include "ads/full_screen_viewers.h"
#include "ads/native_ads.h"
#include "platform/toast.h"

namespace Quorlin {
namespace {

void AddRewardedAd(Scene& scene, const AdSettings& settings) {
    auto& viewer = scene.Add("RewardedAdViewer").Add<RewardedAdViewer>();
    viewer.useTestAd = settings.useRewardedTestId;
    viewer._adUnitId = settings.rewardedAdUnitId;
    viewer.OnRewardEarned.Subscribe(viewer, [] { Toast::Get().Show("Thank you for watching!"); });
}

}  // namespace

void AddAdServices(Scene& scene, const AdSettings& settings, std::string rewardedScene) {
    auto& manager = scene.Add("AdsHandler").Add<AdsHandler>(settings);
    manager._interstitialAdViewer = scene.Add("InterstitialAdViewer").Add<InterstitialAdViewer>();
    scene.Add("AdHandler").Add<AdMob::AdHandler>(settings);
    scene.Add("ADSHandler").Add<ADSHandler>();

    if (!settings.hasRewardedAds) return;
    // The name moves into the callback because the parameter is gone by the time later scenes are
    // built.
    Scenes::Get().m_Building.Subscribe(manager, [&manager, name = std::move(rewardedScene)](Scene& next) {
        if (Scenes::CurrentName() == name) AddRewardedAd(next, manager.m_Settings);
    });
}

}  // namespace Quorlin

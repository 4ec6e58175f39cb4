#pragma once

#include "ads/full_screen_ad_loader.h"
#include "common/singleton_component.h"

namespace Quorlin {

/// The mobile-ads service's own interstitial. It stays idle until it is asked to load; the interstitials between
/// screens come from `IronSourceAdsViewer`. The first copy is kept across scene loads.
class InterstitialAdViewer : public SingletonComponent<InterstitialAdViewer> {
public:
    /// Loads once the ad manager is initialised.
    void StartLoadingAd();
    /// Does nothing while offline.
    void LoadInterstitialAd();
    /// Does nothing while an ad is loaded.
    void LoadInterstitialAd(float delay);
    void ShowInterstitialAd();

    FullScreenAdLoader m_Loader{FullScreenAd::Kind::Interstitial, kDelayAfterClose};
    /// Starts so far back that the usual least time does not hold up the first ad.
    double LastInterstitialShownTime = -90;

private:
    static constexpr float kFirstDelay = 2;
    static constexpr float kDelayAfterClose = 5;

    void Awake() override;
    /// A later copy that goes must not clear `Instance`.
    void OnDestroy() override {}
    void Load(float delay);
};

/// Keeps a rewarded ad loaded for as long as its scene lasts, from the moment the ad manager is initialised.
class RewardedAdViewer : public Component {
public:
    static constexpr const char* ADTestUnitId = "sample-publisher/1003";

    bool IsAdLoaded() const { return m_Loader.HoldsAd() && m_Loader.adLoadState == AdLoadState::Loaded; }
    void StartLoadingAd();
    /// Does nothing while offline.
    void LoadRewardedAd(float delay = 0);
    /// Returns whether an ad was shown. There is no least time between two.
    bool ShowRewardedAd();

    bool useTestAd = true;
    std::string _adUnitId;
    FullScreenAdLoader m_Loader{FullScreenAd::Kind::Rewarded, 0};
    Event<> OnRewardEarned;

private:
    void Awake() override;
    void Start() override { StartLoadingAd(); }
};

}  // namespace Quorlin

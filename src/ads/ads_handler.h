#pragma once

#include "ads/ad_settings.h"
#include "engine/core/component.h"
#include "platform/ads/ad_result.h"

namespace Quorlin {

class BannerAdViewer;
class InterstitialAdViewer;
class IronSourceAdsViewer;

/// The one place where the screens reach the ads. It asks for consent, and only once that is given starts the ad
/// services and their viewers. Every call is harmless before that. The first copy is kept across scene loads.
class AdsHandler : public Component {
public:
    /// Empty until the handler's first frame.
    static inline Handle<AdsHandler> Instance;

    explicit AdsHandler(AdSettings settings = {}) : m_Settings(std::move(settings)) {}

    // For the screens. These do nothing, or answer false, while there is no `Instance`.

    /// Whether a screen should show the banner and make room for it: false again once consent is taken back.
    static bool IsReady();
    static void ShowBanner();
    static void HideBanner();
    /// Whether the settings screen offers a rewarded ad: only while ads may be asked for.
    static bool HasRewardedButton();
    /// Shows the ad of the loaded scene's `RewardedAdViewer`, or a toast when it has none.
    static void ShowRewarded();

    /// The banner calls change nothing until both ad services are up, which may be later than `IsInitialized`.
    void ShowBannerAd();
    void HideBannerAd();
    bool IsBannerAdShowing() const;
    /// Shows an interstitial if one is ready and due. Always returns true.
    bool ShowInterstitialAd();
    void LoadBannerAd();
    void LoadInterstitialAd();
    static bool IsNetworkReachable();

    std::string BannerADUnitId() const;
    std::string InterstitialADUnitId() const;
    AdSize BannerAdSize() const;
    /// In pixels; (0, 0) while there is no banner view.
    Vec2 BannerSize() const;

    AdSettings m_Settings;
    /// The mobile-ads service is up. Never reset.
    bool IsInitialized = false;
    Handle<InterstitialAdViewer> _interstitialAdViewer;

private:
    void Start() override;
    void Update() override;

    void ConsentStart();
    void OnConsentInfoUpdated(const AdError& error);
    void OnConsentFormDismissed(const AdError& error);
    void InitializeGoogleAdMob();
    Routine UseIronSourceAds();
    /// Logs the state on which the banner calls depend, and returns whether they may act.
    bool CheckBannerState() const;

    bool _adsStarted = false;
    bool m_MobileAdsStarted = false;
    Handle<BannerAdViewer> _bannerAdViewer;
    Handle<IronSourceAdsViewer> _ironSourceAdsViewer;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, _interstitialAdViewer); }
};

}  // namespace Quorlin

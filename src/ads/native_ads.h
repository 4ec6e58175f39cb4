#pragma once

#include <map>

#include "ads/ad_settings.h"
#include "platform/ads/mobile_ads.h"

namespace Quorlin::AdMob {

/// The places that can hold a native ad. `Banner` has no slot.
enum class NativeAdType { AppExit, GameExit, SelectionScreen1, SelectionScreen2, TransitionScreen, Banner };

std::string_view NameOf(NativeAdType type);

/// One slot: empty, loading or holding an ad.
class AdMobNativeAd : public Trackable {
public:
    AdMobNativeAd() = default;
    AdMobNativeAd(std::string unitId, NativeAdType type) : m_NativeAdId(std::move(unitId)), m_NativeAdType(type) {}

    /// Does nothing while a request is under way, or without consent. A failure leaves the slot empty.
    void RequestAd();

    std::string m_NativeAdId;
    std::unique_ptr<NativeAd> m_NativeAd;
    bool m_IsLoading = false;
    NativeAdType m_NativeAdType = NativeAdType::AppExit;
};

/// Keeps a native ad for each slot, and wraps the other ads of the mobile-services package. It starts its services
/// once the user has consented. The first copy is kept across scene loads.
class AdHandler : public Component {
public:
    static inline Handle<AdHandler> Instance;

    explicit AdHandler(const AdSettings& settings) : m_UnitIds(settings.nativeAdUnitIds) {}

    bool IsNativeAdReady(NativeAdType nativeAdType) const;
    /// The slot's ad, good until the slot is refreshed. An empty slot gives null and requests one.
    NativeAd* GetNativeAd(NativeAdType nativeAdType);
    /// Replaces the slot's ad, if it has one.
    void RefreshNativeAd(NativeAdType nativeAdType);

    /// Returns whether an ad was shown.
    bool ShowInterstialAd();
    /// Returns whether an ad was shown; `callback` follows when it has been watched to its end.
    bool ShowRewardAd(std::function<void()> callback);
    bool RewardAdReady() const;
    void ShowBannerAd();
    void HideBannerAd();

    /// More than this many seconds lie between two interstitials, and before the first.
    float m_InterstitialTimeDelay = 120;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    Routine StartServices();

    decltype(AdSettings::nativeAdUnitIds) m_UnitIds;
    /// Empty until the services are up.
    std::map<NativeAdType, AdMobNativeAd> m_NativeAdDict;
    std::function<void()> m_Callback;
    double m_lastInterstitialAdTime = 0;
};

}  // namespace Quorlin::AdMob

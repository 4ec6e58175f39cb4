#pragma once

#include "platform/ads/mobile_ads.h"

namespace Quorlin {

/// The ads of the mobile-services package, which keeps one banner, one interstitial and one rewarded ad itself.
class MobileServicesAds : public Service<MobileServicesAds> {
public:
    /// The package's client for the ad network.
    struct Client {
        bool initialized = false;
        bool sdkAvailable = false;
        std::string network;
    };
    enum class BannerSize { Default, Smart };

    virtual ~MobileServicesAds() = default;

    virtual void Initialize() = 0;
    virtual void InitializeClient() = 0;
    virtual Client ClientState() const = 0;

    virtual void Load(FullScreenAd::Kind kind) = 0;
    virtual bool IsReady(FullScreenAd::Kind kind) const = 0;
    virtual void Show(FullScreenAd::Kind kind) = 0;

    virtual void ShowBanner(AdPosition position, BannerSize size) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    Event<> m_RewardedAdCompleted;
};

}  // namespace Quorlin

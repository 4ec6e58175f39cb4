#pragma once

#include "engine/core/component.h"

namespace Quorlin {

/// The one place where the screens reach the advertising layer.
class AdsHandler : public Component {
public:
    static inline Handle<AdsHandler> Instance;
    bool IsInitialized = false;

    void ShowBannerAd() {}
    void HideBannerAd() {}
    bool ShowInterstitialAd() { return true; }

    // For the screens; all are safe while there is no ad manager.
    static bool IsReady() { return Instance && Instance->IsInitialized; }
    static void ShowBanner() {}
    static void HideBanner() {}
    static bool HasRewardedButton() { return false; }
    static void ShowRewarded() {}
    static void ShowPrivacyOptions() {}

private:
    void Start() override;
};

}  // namespace Quorlin

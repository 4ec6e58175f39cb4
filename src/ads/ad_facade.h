#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Quorlin {

/// A static front for the ads of the mobile-services package. The first copy is kept across scene loads.
class ADSHandler : public Component {
public:
    static inline Handle<ADSHandler> Instance;
    static inline Event<> RewardAdCompleted;
    /// Never raised: the package does not report a close.
    static inline Event<> InterstitialADClosed;

    static void SHOW_BANNER_AD();
    static void DESTROY_BANNER_AD();
    /// These return whether an ad was ready. Without a rewarded ad the user gets a toast.
    static bool SHOW_REWARD_AD();
    static bool SHOW_INTERSTITIAL_AD();
    /// These two have no effect.
    static void HIDE_BANNER_AD() {}
    static void DESTROY_INTERSTITIAL_AD() {}

    /// Tells the user that there is no ad to watch.
    static void ShowNoAdToast();

private:
    static inline const ResetEachRun kReset{RewardAdCompleted, InterstitialADClosed};

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace Quorlin

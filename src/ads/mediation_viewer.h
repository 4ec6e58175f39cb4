#pragma once

#include <string>

#include "common/singleton_component.h"

namespace Quorlin {

/// Shows the app's interstitials, which come from the mediation service: none before the ad manager's least time has
/// passed since the last one, or since this viewer was made. The first copy is kept across scene loads.
class IronSourceAdsViewer : public SingletonComponent<IronSourceAdsViewer> {
public:
    enum class AdLoadState { None, Loading, Loaded, Failed, Showing };

    /// With an empty key the service is never started.
    void InitializeIronSource(const std::string& appKey);
    void LoadInterstitialAd();
    bool IsInterstitialReady() const;
    /// When an ad is due but none is ready, asks for one for the next time.
    void ShowInterstitialAd();

    bool IsInitialized = false;

private:
    void Awake() override;
    /// A later copy that goes must not clear `Instance`.
    void OnDestroy() override {}
    void ListenToService();
    void OnInterstitialClosed(const std::string& info);

    AdLoadState _interstitialAdLoadState = AdLoadState::None;
    double _lastInterstitialShownTime = 0;
};

}  // namespace Quorlin

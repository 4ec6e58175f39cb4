#pragma once

#include "common/singleton_component.h"
#include "platform/ads/mobile_ads.h"

namespace Quorlin {

/// Owns the one banner view: loads it once the device is online, and again after every failure. It lives on the
/// `AdsHandler`'s object.
class BannerAdViewer : public SingletonComponent<BannerAdViewer> {
public:
    void StartLoadingAndShowAd();
    void CreateBannerView();
    void LoadAd();
    /// Loads another ad into the view, which itself stays.
    void DestroyAndReload();
    void DestroyAd();
    /// Does nothing while there is no view.
    void SetAdVisibility(bool value);
    /// (0, 0) while there is no view.
    Vec2 SizeInPixels() const { return _bannerView ? _bannerView->SizeInPixels() : Vec2(0, 0); }

    /// The visibility last given to a view.
    bool IsShowing = false;

private:
    static constexpr float _retryDelayAfterError = 10;

    void Awake() override;
    void ListenToAdEvents();
    Routine LoadWhenOnline();

    std::unique_ptr<BannerView> _bannerView;
    Job m_Loading;
};

}  // namespace Quorlin

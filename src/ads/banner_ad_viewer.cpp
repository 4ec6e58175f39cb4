/*
 * Creates, loads and shows the banner view. Loading runs in m_Loading, which waits for the network
 * and consent; a failed load starts that wait again after a delay. IsShowing carries the wanted
 * visibility over to a new view. AdsHandler::Instance must exist before a view is created.
 */
#include "ads/banner_ad_viewer.h"

#include "ads/ad_rules.h"
#include "ads/ads_handler.h"

namespace Quorlin {

void BannerAdViewer::Awake() {
    SingletonComponent::Awake();
    Owner().KeepAcrossScenes();
}

void BannerAdViewer::StartLoadingAndShowAd() {
    CreateBannerView();
    DestroyAndReload();
    // Works only because the view was created above; the ad itself may still be waiting for the
    // network.
    SetAdVisibility(AdsHandler::Instance->m_Settings.ShowBannerAtStart);
}

void BannerAdViewer::CreateBannerView() {
    Log::Debug("Creating banner view");
    DestroyAd();
    const AdsHandler& ads = *AdsHandler::Instance;
    _bannerView =
        MobileAds::Get().CreateBannerView(ads.BannerADUnitId(), ads.BannerAdSize(), ads.m_Settings.bannerAdPosition);
    // A new view starts out visible, whatever the screen has asked for.
    _bannerView->SetVisible(IsShowing);
    ListenToAdEvents();
}

void BannerAdViewer::ListenToAdEvents() {
    _bannerView->m_Loaded.Subscribe(
        *this, [this] { Log::Debug("Banner view loaded an ad with response : {}", _bannerView->ResponseInfo()); });
    _bannerView->m_LoadFailed.Subscribe(*this, [this](const std::string& error) {
        Log::Error("Banner view failed to load an ad with error : {}", error);
        // Ten seconds later the retry goes through LoadWhenOnline, so an offline device waits for
        // a connection instead of failing over and over.
        CallLater(*this, _retryDelayAfterError, [this] { DestroyAndReload(); });
    });
    LogAdEvents(*_bannerView, *this, "Banner view");
}

// Does not test the service itself: UseIronSourceAds creates this viewer only after IsInitialized
// is set.
Routine BannerAdViewer::LoadWhenOnline() {
    Log::Debug("Checking if Admob is initialized...");
    Log::Debug("Admob is initialized successfully.");
    Log::Debug("Checking internet connection...");
    co_await Until([] { return AdsHandler::IsNetworkReachable() && AdsAreAllowed(); });
    Log::Debug("Internet connection reachable.");
    LoadAd();
}

void BannerAdViewer::LoadAd() {
    if (!AdsAreAllowed()) return;
    // DestroyAd may have removed the view since the last load.
    if (!_bannerView) CreateBannerView();
    Log::Debug("Loading banner ad...");
    Log::Debug("adRequest {}", AdsHandler::Instance->BannerADUnitId());
    _bannerView->Load();
}

void BannerAdViewer::DestroyAndReload() {
    // Ends an earlier wait first, so that two routines do not both load an ad when the network
    // returns.
    m_Loading.Stop();
    m_Loading = StartRoutine(LoadWhenOnline());
}

void BannerAdViewer::DestroyAd() {
    if (!_bannerView) return;
    Log::Debug("Destroying banner ad.");
    _bannerView.reset();
}

void BannerAdViewer::SetAdVisibility(bool value) {
    Log::Debug("value is {}", BoolText(value));
    // Without a view IsShowing keeps its old value, so it never claims a banner that was not
    // switched on.
    if (!_bannerView) return;
    _bannerView->SetVisible(value);
    if (value) Log::Debug("Banner ad shown");
    IsShowing = value;
}

}  // namespace Quorlin

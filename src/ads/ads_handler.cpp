/*
 * Brings the ad services up in the order that consent allows, and routes the screens' calls to the
 * viewers. Start asks for consent and also launches UseIronSourceAds, which waits for it, starts
 * mediation, and then creates the banner viewer and loads an interstitial if the settings want
 * them. The consent callbacks may start the mobile-ads service sooner than that routine.
 * AdsAreAllowed is asked again after waits and before showing, because consent can change while
 * the app runs.
 */
#include "ads/ads_handler.h"

#include "ads/ad_facade.h"
#include "ads/ad_rules.h"
#include "ads/banner_ad_viewer.h"
#include "ads/full_screen_viewers.h"
#include "ads/mediation_viewer.h"
#include "ads/privacy_button.h"
#include "common/singleton_component.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "platform/ads/consent.h"
#include "platform/network.h"

namespace Quorlin {
namespace {

constexpr const char* kSampleBannerUnitId = "sample-publisher/1001";
constexpr const char* kSampleInterstitialUnitId = "sample-publisher/1002";

}  // namespace

void AdsHandler::ShowBanner() {
    if (Instance) Instance->ShowBannerAd();
}

void AdsHandler::HideBanner() {
    if (Instance) Instance->HideBannerAd();
}

// IsInitialized stays true once set, so consent has to be tested separately here.
bool AdsHandler::IsReady() { return Instance && Instance->IsInitialized && AdsAreAllowed(); }

bool AdsHandler::HasRewardedButton() { return Instance && Instance->m_Settings.hasRewardedAds && AdsAreAllowed(); }

void AdsHandler::ShowRewarded() {
    if (!Instance) return;
    // Looked up on each call, since the viewer belongs to the loaded scene while this handler
    // outlives scenes.
    auto* viewer = World::FindComponent<RewardedAdViewer>();
    if (!viewer || !viewer->ShowRewardedAd()) ADSHandler::ShowNoAdToast();
}

void AdsHandler::Start() {
    // A second copy stops here, before it can subscribe, ask for consent or start the services
    // again.
    if (!KeepFirstCopy(Instance, *this)) return;
    Application::Get().m_FocusChanged.Subscribe(*this, [this](bool focused) {
        // Back in focus, the app shows the banner again only if it was meant to be visible.
        if (focused && IsBannerAdShowing()) ShowBannerAd();
    });

    Log::Debug("Interstitial unit id {}", InterstitialADUnitId());
    ConsentStart();
    StartRoutine(UseIronSourceAds());
    _adsStarted = true;
}

// Withdrawn consent hides a visible banner in the next frame. Hiding also clears the viewer's
// IsShowing, so renewed consent does not bring the banner back by itself; a screen has to call
// ShowBanner.
void AdsHandler::Update() {
    // Consent can be taken back at any time on the privacy-options form.
    if (IsBannerAdShowing() && !AdsAreAllowed()) HideBannerAd();
}

void AdsHandler::ConsentStart() {
    Consent::Get().Update({.underAgeOfConsent = false}, *this,
                          std::bind_front(&AdsHandler::OnConsentInfoUpdated, this));
}

void AdsHandler::OnConsentInfoUpdated(const AdError& error) {
    // An error ends only this path: UseIronSourceAds keeps waiting and starts the service itself
    // if ads become allowed.
    if (error) return Log::Error("{}", *error);
    Consent::Get().ShowFormIfRequired(*this, std::bind_front(&AdsHandler::OnConsentFormDismissed, this));
    // Consent may already be sufficient at this point, so the start does not wait for the form to
    // be dismissed.
    if (AdsAreAllowed()) InitializeGoogleAdMob();
}

void AdsHandler::OnConsentFormDismissed(const AdError& error) {
    if (error) return Log::Error("{}", *error);
    if (AdsAreAllowed()) InitializeGoogleAdMob();
    if (auto* button = World::FindComponent<UMPPrivacyButton>()) button->Refresh();
}

// Can run more than once: from either consent callback, from the routine, and again for the
// banner. m_MobileAdsStarted records that a start was requested, while IsInitialized follows only
// when the service reports back.
void AdsHandler::InitializeGoogleAdMob() {
    m_MobileAdsStarted = true;
    if (m_Settings.isChildDirected) MobileAds::Get().SetRequestConfiguration({.childDirected = true});
    MobileAds::Get().Initialize(*this, [this](const MobileAds::Status& status) {
        Log::Debug("Google Admob Initialization Complete. Status: {}", status.text);
        for (const auto& [adapter, ready] : status.adapterIsReady) {
            Log::Debug("Adapter: {} {}", adapter, ready ? "is initialized." : "not ready.");
        }
        IsInitialized = true;
    });
}

Routine AdsHandler::UseIronSourceAds() {
    _ironSourceAdsViewer = CustomExtensions::GetOrAddComponent<IronSourceAdsViewer>(Owner());
    co_await Until(AdsAreAllowed);
    // Consent that comes from the privacy-options form has passed neither handler above, and no request may go out
    // before the child-directed tag is set.
    if (!m_MobileAdsStarted) InitializeGoogleAdMob();

    _ironSourceAdsViewer->InitializeIronSource(m_Settings._appKey);
    Log::Debug("Waiting For IronSource Initialization");
    // Consent is part of the condition because it may be withdrawn while mediation is still
    // starting.
    co_await Until([this] { return _ironSourceAdsViewer->IsInitialized && AdsAreAllowed(); });
    Log::Debug("IronSource Initialization Completed 1");

    if (m_Settings.hasBannerAds) {
        InitializeGoogleAdMob();
        // Passes at once if an earlier start has already completed. Until it passes, the
        // interstitial below is not loaded either.
        co_await Until([this] { return IsInitialized && AdsAreAllowed(); });
        _bannerAdViewer = CustomExtensions::GetOrAddComponent<BannerAdViewer>(Owner());
        _bannerAdViewer->StartLoadingAndShowAd();
    }
    if (m_Settings.hasInterstitialAds) _ironSourceAdsViewer->LoadInterstitialAd();
    Log::Debug("IronSource Initialization Completed 2");
}

// True does not mean that a banner exists: _adsStarted is set at the end of Start, long before the
// viewer may be created, so callers test _bannerAdViewer as well.
bool AdsHandler::CheckBannerState() const {
    Log::Debug("*=========== {}================== {}", BoolText(m_Settings.hasBannerAds), BoolText(_adsStarted));
    return m_Settings.hasBannerAds && _adsStarted;
}

void AdsHandler::ShowBannerAd() {
    const bool inUse = CheckBannerState();
    Log::Debug("showbannerad called");
    if (!inUse) return;
    Log::Debug("*===========showing banner ads {}", _bannerAdViewer ? Owner().m_Name : "");
    if (_bannerAdViewer && AdsAreAllowed()) _bannerAdViewer->SetAdVisibility(true);
}

// Does not ask for consent, unlike ShowBannerAd, because Update relies on it to hide the banner
// once consent is gone.
void AdsHandler::HideBannerAd() {
    if (!CheckBannerState()) return;
    Log::Debug("*===========Hide banner ads ");
    if (_bannerAdViewer) _bannerAdViewer->SetAdVisibility(false);
}

bool AdsHandler::IsBannerAdShowing() const { return _bannerAdViewer && _bannerAdViewer->IsShowing; }

bool AdsHandler::ShowInterstitialAd() {
    // The viewer loads an ad when it has none, so asking it would bring interstitials that are switched off.
    if (_ironSourceAdsViewer && m_Settings.hasInterstitialAds) _ironSourceAdsViewer->ShowInterstitialAd();
    return true;
}

void AdsHandler::LoadBannerAd() {
    if (m_Settings.hasBannerAds && _bannerAdViewer) _bannerAdViewer->DestroyAndReload();
}

void AdsHandler::LoadInterstitialAd() {
    if (m_Settings.hasInterstitialAds && _interstitialAdViewer) _interstitialAdViewer->LoadInterstitialAd();
}

bool AdsHandler::IsNetworkReachable() { return Network::IsReachable(); }

// While the test flag is on, which is the default, a configured unit id is ignored.
std::string AdsHandler::BannerADUnitId() const {
    return m_Settings.useBannerTestId ? kSampleBannerUnitId : m_Settings._bannerADUnitId;
}

std::string AdsHandler::InterstitialADUnitId() const {
    return m_Settings.useInterstitialTestId ? kSampleInterstitialUnitId : m_Settings._interstitialADUnitId;
}

AdSize AdsHandler::BannerAdSize() const {
    // A value outside the four named sizes, such as 1 or 3, matches no case, is logged as an error
    // and gets the standard banner.
    switch (m_Settings.bannerAdSize) {
        case BannerAdSizeEnum::Banner: return AdSize::Banner();
        case BannerAdSizeEnum::MediumRectangle: return AdSize::MediumRectangle();
        case BannerAdSizeEnum::LeaderBoard: return AdSize::Leaderboard();
        case BannerAdSizeEnum::AdaptiveBanner:
            // The configured width, 320 by default, counts only with bannerAdCustomWidth on;
            // otherwise the banner spans the full width.
            return AdSize::AnchoredAdaptive(m_Settings.bannerAdCustomWidth ? m_Settings.bannerAdWidth
                                                                           : AdSize::kFullWidth);
    }
    Log::Error("Ad Size Not Proper");
    return AdSize::Banner();
}

Vec2 AdsHandler::BannerSize() const { return _bannerAdViewer ? _bannerAdViewer->SizeInPixels() : Vec2(0, 0); }

}  // namespace Quorlin

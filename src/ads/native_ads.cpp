/*
 * Holds native ads in slots by place, and passes interstitial, rewarded and banner calls on to the
 * mobile-services package. `StartServices` sets the order: consent, then both services, then the
 * wait for the client, and only then the first loads and the slots. Until that point the map is
 * empty, so `IsNativeAdReady` gives false and `GetNativeAd` gives null. A slot owns its ad, and
 * callers only borrow the pointer.
 */
#include "ads/native_ads.h"

#include "ads/package_ads.h"
#include "common/singleton_component.h"
#include "engine/core/time.h"

namespace Quorlin::AdMob {

std::string_view NameOf(NativeAdType type) {
    // The names follow the order of `NativeAdType`, so `Banner`, number 5, picks the last. The
    // views returned stay good after the call because they point at string literals, not into the
    // array.
    constexpr std::array kNames{"AppExit",          "GameExit",         "SelectionScreen1",
                                "SelectionScreen2", "TransitionScreen", "Banner"};
    return kNames.at(static_cast<size_t>(type));
}

void AdMobNativeAd::RequestAd() {
    if (m_IsLoading || !AdsAreAllowed()) return;
    // Set before the request goes out: if the answer came within the call, setting it afterwards
    // would block the slot for good.
    m_IsLoading = true;
    MobileAds::Get().LoadNativeAd(m_NativeAdId, *this, [this](std::unique_ptr<NativeAd> ad, const AdError&) {
        m_IsLoading = false;
        // A failed request brings a null ad, so the slot can be asked again by the next
        // `GetNativeAd`.
        m_NativeAd = std::move(ad);
        if (m_NativeAd) Log::Debug("{} loaded", NameOf(m_NativeAdType));
    });
}

void AdHandler::Awake() { KeepFirstCopy(Instance, *this); }

void AdHandler::OnEnable() {
    MobileServicesAds::Get().m_RewardedAdCompleted.Subscribe(*this, [this] {
        // A copy, since the callback may ask for the next ad.
        if (const auto callback = m_Callback) callback();
    });
}

void AdHandler::Start() {
    m_lastInterstitialAdTime = Time::Now();
    StartRoutine(StartServices());
}

// The counterpart of `OnEnable`; without it, enabling the component again would subscribe a second
// time.
void AdHandler::OnDisable() { MobileServicesAds::Get().m_RewardedAdCompleted.Unsubscribe(*this); }

Routine AdHandler::StartServices() {
    co_await Until(AdsAreAllowed);
    MobileAds::Get().Initialize(*this,
                                [](const MobileAds::Status& status) { Log::Debug("Mobile ads: {}", status.text); });
    MobileServicesAds& package = MobileServicesAds::Get();
    package.Initialize();
    Log::Debug("Ad Mob initialize called");
    package.InitializeClient();

    // There is no time limit: while the client is not initialised, no full-screen ad is loaded
    // here and no slot is made.
    co_await Until([&package] { return package.ClientState().initialized; });
    const auto client = package.ClientState();
    Log::Debug("Client initialised: {}", BoolText(client.initialized));
    Log::Debug("Client SDK available: {}", BoolText(client.sdkAvailable));
    Log::Debug("Client network: {}", client.network);

    PackageAds::LoadFullScreenAds();
    for (size_t i = 0; i < m_UnitIds.size(); ++i) {
        // The position in the list decides the place: id 0 belongs to `AppExit`, id 1 to
        // `GameExit`, so the settings must keep the order of the enum.
        const auto type = static_cast<NativeAdType>(i);
        // The slot is built inside the map, whose elements never move, so the `this` held by the
        // pending request stays right as more slots are added.
        m_NativeAdDict.try_emplace(type, m_UnitIds.at(i), type).first->second.RequestAd();
    }
}

bool AdHandler::IsNativeAdReady(NativeAdType nativeAdType) const {
    const auto slot = m_NativeAdDict.find(nativeAdType);
    return slot != m_NativeAdDict.end() && slot->second.m_NativeAd && AdsAreAllowed();
}

NativeAd* AdHandler::GetNativeAd(NativeAdType nativeAdType) {
    if (!m_NativeAdDict.contains(nativeAdType) || !AdsAreAllowed()) return nullptr;
    AdMobNativeAd& slot = m_NativeAdDict.at(nativeAdType);
    // The request normally answers later, so this call still returns null and the caller has to
    // ask again.
    if (!slot.m_NativeAd) slot.RequestAd();
    return slot.m_NativeAd.get();
}

void AdHandler::RefreshNativeAd(NativeAdType nativeAdType) {
    if (!IsNativeAdReady(nativeAdType)) return;
    AdMobNativeAd& slot = m_NativeAdDict.at(nativeAdType);
    // Pointers handed out by `GetNativeAd` for this slot are dead from here on, and the slot stays
    // empty until the new ad arrives.
    slot.m_NativeAd.reset();
    slot.RequestAd();
}

bool AdHandler::ShowInterstialAd() {
    // With the default of 120 s, a call exactly 120 s after the last ad is still refused.
    if (Time::Now() - m_lastInterstitialAdTime <= m_InterstitialTimeDelay) return false;
    if (!PackageAds::ShowIfReady(FullScreenAd::Kind::Interstitial)) return false;
    m_lastInterstitialAdTime = Time::Now();
    return true;
}

bool AdHandler::ShowRewardAd(std::function<void()> callback) {
    // Stored before the ad opens, so that it is in place when the completion event comes. It
    // replaces the callback of an earlier call.
    m_Callback = std::move(callback);
    Log::Debug("Rewarded ad ready: {}", BoolText(RewardAdReady()));
    return PackageAds::ShowIfReady(FullScreenAd::Kind::Rewarded);
}

bool AdHandler::RewardAdReady() const { return PackageAds::IsReady(FullScreenAd::Kind::Rewarded); }

void AdHandler::ShowBannerAd() { PackageAds::ShowBanner(AdPosition::Top, MobileServicesAds::BannerSize::Smart); }

void AdHandler::HideBannerAd() { MobileServicesAds::Get().HideBanner(); }

}  // namespace Quorlin::AdMob

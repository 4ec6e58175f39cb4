/*
 * Loads one full-screen ad, shows it, and turns each close or failure into a delay for the next
 * load. `Load` starts a routine that waits, drops the old ad and asks the service for another,
 * whose answer arrives in `OnLoaded`. Nothing here reloads by itself: `OnClosed` and `Fail` raise
 * `m_ReloadDue`, and a listener has to call `Load` with the delay it receives. `adLoadState` keeps
 * loads from overlapping, so each way out of a load must move it on from `Loading`.
 */
#include "ads/full_screen_ad_loader.h"

#include "ads/ad_rules.h"

namespace Quorlin {
namespace {

constexpr int kQuickRetries = 5;
constexpr int kMaxRetries = 20;
constexpr float kExtraSecondsPerFailure = 10;

}  // namespace

/// How the log names the ad.
struct FullScreenAdLoader::Words {
    const char* subject;
    const char* title;
    const char* inSentence;
    const char* inRetries;
};

const FullScreenAdLoader::Words& FullScreenAdLoader::Wording() const {
    static constexpr Words kInterstitial{"Interstitial ad", "Interstitial Ad", "interstitial ad", "Ad"};
    static constexpr Words kRewarded{"Rewarded ad", "Rewarded Ad", "rewarded ad", "Reward Ad"};
    return m_Kind == FullScreenAd::Kind::Rewarded ? kRewarded : kInterstitial;
}

void FullScreenAdLoader::Load(std::string unitId, float delay) {
    // `kNever` is negative, so a listener that passes it on from `m_ReloadDue` ends the retries
    // here.
    if (adLoadState == AdLoadState::Loading || delay < 0 || !AdsAreAllowed()) return;
    Log::Debug("Loading the {}.", Wording().inSentence);
    adLoadState = AdLoadState::Loading;
    Routine::Start(*this, LoadAfter(std::move(unitId), delay));
}

// The id is taken by value because the coroutine outlives the call to `Load`; a reference could
// dangle after the wait.
Routine FullScreenAdLoader::LoadAfter(std::string unitId, float delay) {
    co_await Seconds(delay);
    m_Ad.reset();
    // Consent is checked again, since it may have changed during the delay.
    if (AdsAreAllowed()) {
        MobileAds::Get().LoadFullScreenAd(m_Kind, unitId, *this, std::bind_front(&FullScreenAdLoader::OnLoaded, this));
    } else {
        // Left at `Loading`, the state would make `Load` turn down all later calls.
        adLoadState = AdLoadState::None;
    }
}

void FullScreenAdLoader::OnLoaded(std::unique_ptr<FullScreenAd> ad, const AdError& error) {
    if (error || !ad) return Fail("load an ad", error.value_or(""));
    adLoadState = AdLoadState::Loaded;
    // Only a successful load ends a run of failures; a failure to open counts from here again.
    adFailedRetryCounter = 0;
    Log::Debug("{} loaded with response : {}", Wording().subject, ad->ResponseInfo());

    m_Ad = std::move(ad);
    LogAdEvents(*m_Ad, *this, Wording().subject);
    m_Ad->m_Closed.Subscribe(*this, &FullScreenAdLoader::OnClosed);
    m_Ad->m_FailedToOpen.Subscribe(*this, [this](const std::string& why) { Fail("open full screen content", why); });
    m_Ad->m_RewardEarned.Subscribe(
        *this, [this](const std::string& type, double amount) { m_RewardEarned.Raise(type, amount); });
}

void FullScreenAdLoader::OnClosed() {
    adLoadState = AdLoadState::None;
    Log::Debug("{} full screen content closed.", Wording().title);
    m_ReloadDue.Raise(m_DelayAfterClose);
}

void FullScreenAdLoader::Fail(std::string_view action, const std::string& error) {
    // The state and the counter change before the event goes out: a listener that calls `Load` at
    // once would be refused in `Loading`, and the delay is worked out from the new count.
    adLoadState = AdLoadState::Failed;
    ++adFailedRetryCounter;
    Log::Error("{} failed to {} with error : {}", Wording().subject, action, error);
    m_ReloadDue.Raise(GetDelayForReloadingAfterFail());
}

float FullScreenAdLoader::GetDelayForReloadingAfterFail() const {
    const int failures = adFailedRetryCounter;
    if (failures <= kQuickRetries) return adFailedRetryDelay;
    if (failures > kMaxRetries) {
        Log::Debug(
            "{} has failed {} times. Ad Failed Retry Delay is set to -999f so that it will never be called again",
            Wording().inRetries, failures);
        return kNever;
    }
    // With the base delay of 10 s, the 6th failure gives 10 + 1 * 10 = 20 s and the 20th gives 10
    // + 15 * 10 = 160 s.
    const float delay = adFailedRetryDelay + static_cast<float>(failures - kQuickRetries) * kExtraSecondsPerFailure;
    Log::Debug("{} Failed Retry Delay is increased to {} secs as ad has failed consequently {} times",
               Wording().inRetries, delay, failures);
    return delay;
}

bool FullScreenAdLoader::CheckLoaded(const std::function<void()>& load) const {
    if (adLoadState == AdLoadState::Loaded) return true;
    if (adLoadState == AdLoadState::Loading) {
        Log::Warning("{} is not ready yet.", Wording().subject);
    } else {
        Log::Warning("{} is not loaded yet. Loading Now!!", Wording().subject);
        load();
    }
    // Still false after `load`, which at best has begun a load, so the caller has to try again
    // later.
    return false;
}

bool FullScreenAdLoader::Show() {
    if (!m_Ad || !m_Ad->CanShow()) {
        Log::Warning("{} is not ready yet.", Wording().subject);
        return false;
    }
    Log::Debug("Showing {}.", Wording().inSentence);
    m_Ad->Show();
    return true;
}

}  // namespace Quorlin

/*
 * Holds the checks and logging that ad code shares: consent, the gap between interstitials and the
 * event log.
 */
#include "ads/ad_rules.h"

#include "ads/ads_handler.h"
#include "engine/core/time.h"
#include "platform/ads/consent.h"

namespace Quorlin {

bool AdsAreAllowed() { return Consent::Get().CanRequestAds(); }

bool IsInterstitialDue(double lastShown) {
    // Without a handler there is no gap to read, so nothing is due.
    if (!AdsHandler::Instance) return false;
    const float gap = AdsHandler::Instance->m_Settings.TimeBetweenInterstitialAdInSecs;
    // With lastShown at 100 and a gap of 90, an ad is due from 190; at 150 the warning reports 50
    // < 90.
    if (Time::HasReached(lastShown + gap)) return true;
    Log::Warning("Interstitial Ad is NOT shown as time passed since last ad is only {} secs < {} secs",
                 static_cast<float>(Time::Now() - lastShown), gap);
    return false;
}

void LogAdEvents(Ad& ad, const Trackable& owner, const char* subject) {
    // The callbacks keep the subject pointer, not a copy of its text, so pass a string literal or
    // one that outlives them.
    const auto logs = [subject](const char* news) { return [subject, news] { Log::Debug("{} {}.", subject, news); }; };
    ad.m_Paid.Subscribe(owner, [subject](int64_t value, const std::string& currency) {
        Log::Debug("{} paid {} {}.", subject, value, currency);
    });
    ad.m_ImpressionRecorded.Subscribe(owner, logs("recorded an impression"));
    ad.m_Clicked.Subscribe(owner, logs("was clicked"));
    ad.m_Opened.Subscribe(owner, logs("full screen content opened"));
    ad.m_Closed.Subscribe(owner, logs("full screen content closed"));
}

}  // namespace Quorlin

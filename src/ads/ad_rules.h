#pragma once

#include <string_view>

#include "platform/ads/mobile_ads.h"

/// What the ad viewers have in common.
namespace Quorlin {

/// Whether the user's consent, as it stands now, lets the app start an ad service, or request or show an ad.
bool AdsAreAllowed();

/// Whether the ad manager's least time between two interstitials has passed since `lastShown`. Warns when it has not.
bool IsInterstitialDue(double lastShown);

/// Logs what happens to `ad`, which the lines call `subject`.
void LogAdEvents(Ad& ad, const Trackable& owner, const char* subject);

inline std::string_view BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace Quorlin

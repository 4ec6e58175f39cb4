#pragma once

#include "ads/ad_settings.h"
#include "engine/core/scenes.h"

namespace Quorlin {

/// Adds the ad layer's long-lived services. Call it for the first scene of a run.
void AddAdServices(Scene& scene, const AdSettings& settings);

/// Adds what `AdsHandler::ShowRewarded` needs in this scene, if the app offers rewarded ads.
void AddRewardedAd(Scene& scene);

}  // namespace Quorlin

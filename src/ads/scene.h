#pragma once

#include "ads/ad_settings.h"
#include "engine/core/scenes.h"

namespace Quorlin {

/// Adds the ad layer's long-lived services. Call it for the first scene of a run. If the app offers rewarded ads, every
/// later load of `rewardedScene` gets the viewer that `AdsHandler::ShowRewarded` needs.
void AddAdServices(Scene& scene, const AdSettings& settings, std::string rewardedScene);

}  // namespace Quorlin

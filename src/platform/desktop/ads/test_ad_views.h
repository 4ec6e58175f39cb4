#pragma once

#include <functional>

#include "platform/ads/mobile_ads.h"

/// What the test ad services put on the screen. Every view is kept across scene loads and takes the touches that land
/// on it; whoever made it destroys it.
namespace Quorlin::TestAdViews {

/// The logical pixels that a banner of that size takes up.
Vec2 BannerPixels(AdSize size);

Object& Banner(AdSize size, AdPosition position, const Trackable& owner, std::function<void()> clicked);
/// A rewarded ad counts down and then calls `rewarded`; it can be closed before that.
Object& FullScreen(FullScreenAd::Kind kind, const Trackable& owner, std::function<void()> rewarded,
                   std::function<void()> closed);
Object& ConsentForm(const Trackable& owner, std::function<void(bool agreed)> answered);

}  // namespace Quorlin::TestAdViews

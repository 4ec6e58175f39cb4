#pragma once

#include <array>
#include <string>

#include "platform/ads/mobile_ads.h"
#include "platform/ads/provider.h"

namespace Quorlin {

class SettingsFile;

enum class BannerAdSizeEnum { Banner = 0, MediumRectangle = 2, LeaderBoard = 4, AdaptiveBanner = 5 };

/// The data asset for the user's own ad preferences. It is empty, since the consent service keeps the only one.
struct AdsPreferencesSO {};

/// Which ads the app uses, and under which ids.
struct AdSettings {
    /// Reads the keys under "ads."; the provider decides the defaults of the others.
    void Read(SettingsFile& file);
    /// The settings with which the test provider shows every kind of ad.
    static AdSettings ForTestProvider();

    AdProvider provider = AdProvider::None;
    bool isChildDirected = true;
    /// Of the mediation service. Without one there is neither a banner nor an interstitial.
    std::string _appKey;

    bool hasBannerAds = false;
    bool ShowBannerAtStart = false;
    bool useBannerTestId = true;
    std::string _bannerADUnitId;
    AdPosition bannerAdPosition = AdPosition::Bottom;
    BannerAdSizeEnum bannerAdSize = BannerAdSizeEnum::AdaptiveBanner;
    bool bannerAdCustomWidth = false;
    int bannerAdWidth = 320;

    bool hasInterstitialAds = false;
    bool useInterstitialTestId = true;
    std::string _interstitialADUnitId;
    float TimeBetweenInterstitialAdInSecs = 90;

    bool hasRewardedAds = false;
    bool useRewardedTestId = true;
    std::string rewardedAdUnitId;

    /// In the order of `NativeAdType`.
    std::array<std::string, 5> nativeAdUnitIds{"sample-publisher/2001", "sample-publisher/2002",
                                               "sample-publisher/2003", "sample-publisher/2004",
                                               "sample-publisher/2005"};
};

}  // namespace Quorlin

/*
 * Fills the ad settings from a settings file. The provider is read first and sets the starting
 * values, which the remaining keys can then override one by one.
 */
#include "ads/ad_settings.h"

#include "engine/storage/settings_file.h"

namespace Quorlin {

AdSettings AdSettings::ForTestProvider() {
    // Whatever is not set below keeps its member default, such as the test unit ids and the 90
    // seconds between interstitials.
    AdSettings settings;
    settings.provider = AdProvider::Test;
    settings._appKey = "test-app";
    settings.hasBannerAds = settings.ShowBannerAtStart = true;
    settings.bannerAdPosition = AdPosition::Top;
    settings.hasInterstitialAds = settings.hasRewardedAds = true;
    return settings;
}

void AdSettings::Read(SettingsFile& file) {
    constexpr float kSecondsPerDay = 24 * 60 * 60;
    constexpr std::array kNativeSlots{"app_exit", "game_exit", "selection_1", "selection_2", "transition"};

    file.ReadChoice("ads.provider", provider, {"none", "test"});
    // Replaces the whole object, so it must come before the other reads; a key read earlier would
    // be lost.
    if (provider == AdProvider::Test) *this = ForTestProvider();
    file.Read("ads.app_key", _appKey);

    file.Read("ads.banner.enabled", hasBannerAds);
    file.Read("ads.banner.show_at_start", ShowBannerAtStart);
    file.Read("ads.banner.use_test_id", useBannerTestId);
    file.Read("ads.banner.unit_id", _bannerADUnitId);

    file.Read("ads.interstitial.enabled", hasInterstitialAds);
    // The accepted range runs from 0 to 86400 seconds, one day.
    file.Read("ads.interstitial.seconds_between", TimeBetweenInterstitialAdInSecs, 0, kSecondsPerDay);
    file.Read("ads.interstitial.use_test_id", useInterstitialTestId);
    file.Read("ads.interstitial.unit_id", _interstitialADUnitId);

    file.Read("ads.rewarded.enabled", hasRewardedAds);
    file.Read("ads.rewarded.use_test_id", useRewardedTestId);
    file.Read("ads.rewarded.unit_id", rewardedAdUnitId);

    // Names and ids are paired by index, so kNativeSlots needs a name for each id, in the same
    // order.
    for (size_t slot = 0; slot < nativeAdUnitIds.size(); ++slot) {
        file.Read(std::string("ads.native.") + kNativeSlots.at(slot), nativeAdUnitIds.at(slot));
    }
}

}  // namespace Quorlin

#include <gtest/gtest.h>

#include "ads/ad_facade.h"
#include "ads/ads_handler.h"
#include "ads/full_screen_viewers.h"
#include "ads/native_ad_tile.h"
#include "ads/privacy_button.h"
#include "ads/scene.h"
#include "engine/physics/colliders.h"
#include "engine/storage/settings_file.h"
#include "engine/ui/canvas.h"
#include "platform/desktop/ads/test_ad_network.h"
#include "platform/desktop/ads/test_ads.h"
//FIXTURE

using AdMob::AdHandler;
using AdMob::NativeAdType;
using Outcome = TestAdNetwork::Outcome;

TEST_F(Ads, WithoutAProviderNothingIsAskedStartedOrLogged) {
    Launch({});
    AdsHandler::ShowBanner();
    EXPECT_TRUE(Manager().ShowInterstitialAd());
    AdsHandler::ShowPrivacyOptions();
    ADSHandler::SHOW_BANNER_AD();
    Wait(5);

    EXPECT_FALSE(AdsHandler::IsReady());
    EXPECT_FALSE(AdsHandler::HasRewardedButton());
    EXPECT_FALSE(Shows("TestConsent"));
    EXPECT_FALSE(World::Find("Privacy")->Get<Button>()->m_Interactable);
    EXPECT_EQ(Manager().BannerSize(), Vec2(0, 0));
    EXPECT_TRUE(Far().m_Requests.empty());
    NO_COMPLAINTS;
}

TEST_F(Ads, NothingStartsWithoutConsent) {
    const struct {
        const char* name;
        Outcome update, form;
        bool decline;
    } cases[] = {
        {"declined", Outcome::Succeed, Outcome::Succeed, true},
        {"unanswered", Outcome::Succeed, Outcome::Succeed, false},
        {"the update fails", Outcome::Fail, Outcome::Succeed, false},
        {"the update stalls", Outcome::Stall, Outcome::Succeed, false},
        {"the form fails", Outcome::Succeed, Outcome::Fail, false},
    };
    ALLOW_COMPLAINTS;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(TestSettings(), [&] {
            Preferences::Delete("TestAdConsent");
            Far().m_ConsentUpdates = c.update;
            Far().m_ConsentForms = c.form;
        });
        if (c.decline) Tap("Decline");
        Skip(91);
        AskForEveryAd();
        EXPECT_FALSE(AdsHandler::IsReady());
        EXPECT_TRUE(Far().m_Requests.empty());
    }
}

TEST_F(Ads, AgreeingBringsABannerThatScreensControlAndTheAnswerIsRemembered) {
    LaunchAndAgree();
    ASSERT_TRUE(Shows("TestBanner"));
    EXPECT_TRUE(AdsHandler::IsReady());
    EXPECT_EQ(World::Find("TestBanner")->ScreenRect(), (Rect{{0, 1770}, {1080, 1920}}));
    EXPECT_EQ(Manager().BannerSize(), Vec2(1080, 150));
    EXPECT_TRUE(TouchIsOverUi({540, 1850}));

    AdsHandler::HideBanner();
    Application::Get().m_FocusChanged.Raise(true);
    EXPECT_FALSE(Shows("TestBanner"));
    EXPECT_FALSE(TouchIsOverUi({540, 1850}));
    AdsHandler::ShowBanner();
    Scenes::Load("Plain");
    Wait(0.1f);
    EXPECT_TRUE(Shows("TestBanner"));

    Launch(TestSettings());
    EXPECT_FALSE(Shows("TestConsent"));
    EXPECT_TRUE(Shows("TestBanner"));
    for (const auto& request : Far().m_Requests) EXPECT_TRUE(request.childDirected) << request.what;
}

TEST_F(Ads, ThePrivacyOptionsGiveAndTakeBackConsent) {
    Launch(TestSettings());
    Tap("Decline");
    Answer("Privacy", "Agree");
    EXPECT_TRUE(Shows("TestBanner"));
    for (const auto& request : Far().m_Requests) EXPECT_TRUE(request.childDirected) << request.what;

    Answer("Privacy", "Decline");
    EXPECT_FALSE(Shows("TestBanner"));
    Far().m_Requests.clear();
    Skip(121);
    AskForEveryAd();
    EXPECT_TRUE(Far().m_Requests.empty());
}

TEST_F(Ads, WithoutAnAppKeyThereIsNoBannerAndNoInterstitial) {
    ALLOW_COMPLAINTS;
    AdSettings settings = TestSettings();
    settings._appKey.clear();
    LaunchAndAgree(settings);
    Skip(91);
    AdsHandler::ShowBanner();
    EXPECT_FALSE(InterstitialComes());
    EXPECT_FALSE(InterstitialComes());
    EXPECT_TRUE(AdsHandler::IsReady());
    EXPECT_FALSE(Shows("TestBanner"));
}

TEST_F(Ads, TheBannerWaitsForTheNetworkAndRetriesEveryTenSeconds) {
    ALLOW_COMPLAINTS;
    Launch(TestSettings());
    SetOnline(false);
    Tap("Agree");
    Skip(30);
    EXPECT_TRUE(Times("banner").empty());

    Far().m_Loads = Outcome::Fail;
    SetOnline(true);
    Skip(25);
    Far().m_Loads = Outcome::Succeed;
    AdsHandler::HideBanner();
    Skip(30);
    const auto times = Times("banner");
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[3] - times[0], 30, 1);
    EXPECT_FALSE(Shows("TestBanner"));
    AdsHandler::ShowBanner();
    EXPECT_TRUE(Shows("TestBanner"));
}

TEST_F(Ads, InterstitialsKeepNinetySecondsFromTheStartAndFromEachOther) {
    ALLOW_COMPLAINTS;
    LaunchAndAgree();
    const std::pair<float, bool> requests[] = {{0, false}, {86, false}, {4, true}, {60, false}, {28, false}, {2, true}};
    for (const auto& [wait, comes] : requests) {
        Skip(wait);
        EXPECT_EQ(InterstitialComes(), comes) << "at " << Time::Now();
    }
}

TEST_F(Ads, AnInterstitialThatWasNotReadyIsLoadedForTheNextTime) {
    ALLOW_COMPLAINTS;
    Launch(TestSettings());
    Far().m_Loads = Outcome::Fail;
    Tap("Agree");
    Skip(91);
    Far().m_Loads = Outcome::Succeed;
    EXPECT_FALSE(InterstitialComes());
    EXPECT_TRUE(InterstitialComes());
}

TEST_F(Ads, AFullScreenAdTakesTouchesAndTheBackKey) {
    LaunchAndAgree();
    Skip(91);
    Manager().ShowInterstitialAd();
    Wait(0.1f);
    EXPECT_TRUE(TouchIsOverUi({100, 300}));
    EXPECT_FALSE(ScreenHearsBackKey());
    EXPECT_FALSE(Shows("TestInterstitial"));
    EXPECT_TRUE(ScreenHearsBackKey());
}

TEST_F(Ads, FailedLoadsBackOffAndThenStop) {
    ALLOW_COMPLAINTS;
    LaunchAndAgree();
    Far().m_Requests.clear();
    Far().m_Loads = Outcome::Fail;
    LoadScene("Rewarded");
    Manager().LoadInterstitialAd();
    Skip(1700);

    const std::vector<double> gaps{10, 10, 10, 10, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160};
    for (const char* kind : {"rewarded", "interstitial"}) {
        const auto times = Times(kind);
        ASSERT_EQ(times.size(), gaps.size() + 1) << kind;
        for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(times[i + 1] - times[i], gaps[i], 0.5) << kind << i;
    }

    Far().m_Loads = Outcome::Succeed;
    EXPECT_FALSE(Rewarded().ShowRewardedAd());
    EXPECT_FALSE(Rewarded().ShowRewardedAd());
    Wait(0.2f);
    EXPECT_EQ(Times("rewarded").size(), gaps.size() + 2);
    EXPECT_TRUE(Rewarded().IsAdLoaded());
    EXPECT_EQ(Rewarded().m_Loader.adFailedRetryCounter, 0);
}

TEST_F(Ads, OnlyARewardedAdThatIsWatchedToItsEndEarnsTheReward) {
    LaunchAndAgree();
    LoadScene("Rewarded");
    int rewards = 0;
    Rewarded().OnRewardEarned.Subscribe(Rewarded(), [&] { ++rewards; });
    for (const auto& [seconds, total] : {std::pair{1.0f, 0}, {8.0f, 1}}) {
        AdsHandler::ShowRewarded();
        Skip(seconds);
        Tap("Close");
        Skip(8);
        EXPECT_EQ(rewards, total);
    }

    ALLOW_COMPLAINTS;
    Far().m_Showings = Outcome::Fail;
    AdsHandler::ShowRewarded();
    Skip(9);
    EXPECT_FALSE(Shows("TestRewarded"));
    EXPECT_FALSE(Rewarded().IsAdLoaded());
    Skip(2);
    EXPECT_TRUE(Rewarded().IsAdLoaded());
}

TEST_F(Ads, AViewerThatIsGoneLeavesNoAdAndHearsNoAnswer) {
    LaunchAndAgree();
    LoadScene("Rewarded");
    AdsHandler::ShowRewarded();
    Wait(0.1f);
    ASSERT_TRUE(Shows("TestRewarded"));
    Far().m_Loads = Outcome::Stall;
    LoadScene("Rewarded");
    EXPECT_FALSE(Shows("TestRewarded"));

    LoadScene("Plain");
    Far().m_Requests.clear();
    Far().m_Loads = Outcome::Fail;
    Skip(15);
    EXPECT_TRUE(Far().m_Requests.empty());
    NO_COMPLAINTS;
}

TEST_F(Ads, TheMobileAdsInterstitialShowsAtOnceAndThenKeepsTheLeastTime) {
    ALLOW_COMPLAINTS;
    LaunchAndAgree();
    InterstitialAdViewer& viewer = *Manager()._interstitialAdViewer;
    viewer.StartLoadingAd();
    for (const auto& [wait, comes] : {std::pair{1.0f, false}, {2.0f, true}, {80.0f, false}, {10.0f, true}}) {
        Skip(wait);
        viewer.ShowInterstitialAd();
        EXPECT_EQ(CloseInterstitial(), comes) << "at " << Time::Now();
    }
}

TEST_F(Ads, NativeSlotsLoadOnceTheClientIsUpAndAgainOnlyWhenAsked) {
    ALLOW_COMPLAINTS;
    Launch(TestSettings());
    AdHandler& slots = *AdHandler::Instance;
    Far().m_Starts = Outcome::Stall;
    Tap("Agree");
    Wait(0.2f);
    EXPECT_EQ(slots.GetNativeAd(NativeAdType::AppExit), nullptr);
    EXPECT_TRUE(Times("native").empty());

    Far().m_Starts = Outcome::Succeed;
    Far().m_Loads = Outcome::Fail;
    Skip(5);
    Far().m_Loads = Outcome::Succeed;
    slots.RefreshNativeAd(NativeAdType::AppExit);
    for (const auto type : {NativeAdType::GameExit, NativeAdType::GameExit, NativeAdType::Banner}) {
        EXPECT_EQ(slots.GetNativeAd(type), nullptr);
    }
    Wait(0.1f);
    EXPECT_EQ(Times("native").size(), 6u);
    EXPECT_FALSE(slots.IsNativeAdReady(NativeAdType::AppExit));
    EXPECT_FALSE(slots.IsNativeAdReady(NativeAdType::Banner));
    EXPECT_TRUE(slots.IsNativeAdReady(NativeAdType::GameExit));

    slots.RefreshNativeAd(NativeAdType::GameExit);
    EXPECT_FALSE(slots.IsNativeAdReady(NativeAdType::GameExit));
    Wait(0.1f);
    EXPECT_NE(slots.GetNativeAd(NativeAdType::GameExit), nullptr);
}

TEST_F(Ads, ANativeTileNeedsItsCollidersAndRegistersEvenAnIncompleteAd) {
    Launch({});
    Object& root = Canvas::Create("Tile");
    auto& tile = root.Add<AdMob::AdMobNativeUIHandler>();
    const auto part = [&]() -> Object& { return root.AddChild("Part", Anchors::Fill()); };
    tile.m_AdChoiceImage = part().Add<Image>();
    tile.m_AdImage = part().Add<Image>();
    tile.m_AdHeadlineText = part().Add<Label>("", 40);
    tile.m_AdCallToCallToActionButtonText = part().Add<Label>("", 40);

    TestNativeAd broken;
    broken.m_Images.clear();
    for (const auto& object : root.Children()) {
        tile.InitNativeAd(&broken);
        EXPECT_TRUE(broken.m_Registered.empty());
        object->Add<BoxCollider2D>();
    }
    tile.InitNativeAd(nullptr);
    tile.InitNativeAd(&broken);
    EXPECT_EQ(broken.m_Registered, root.Children());
    EXPECT_EQ(tile.m_AdHeadlineText->m_Text, "");

    TestNativeAd whole;
    tile.InitNativeAd(&whole);
    EXPECT_EQ(tile.m_AdImage->m_Sprite->Pixels(), whole.m_Images.front());
    EXPECT_EQ(tile.m_AdHeadlineText->m_Text, whole.m_Headline);
    EXPECT_EQ(tile.m_AdCallToCallToActionButtonText->m_Text, whole.m_CallToAction);
}

TEST_F(Ads, ThePackagesAdsKeepTheirOwnTimeRuleAndReportTheReward) {
    LaunchAndAgree();
    AdHandler& handler = *AdHandler::Instance;
    Skip(115);
    EXPECT_FALSE(handler.ShowInterstialAd());
    Skip(6);
    EXPECT_TRUE(handler.ShowInterstialAd());
    EXPECT_TRUE(CloseInterstitial());

    int rewards = 0;
    ADSHandler::RewardAdCompleted.Subscribe(handler, [&] { rewards += 10; });
    EXPECT_TRUE(handler.ShowRewardAd([&] { ++rewards; }));
    Skip(8);
    Tap("Close");
    EXPECT_EQ(rewards, 11);

    EXPECT_FALSE(ADSHandler::SHOW_REWARD_AD());
    EXPECT_TRUE(TOAST("No AD available at this moment"));
}

TEST_F(Ads, TheProviderSetsDefaultsThatOtherKeysOverride) {
    const Path file = Application::DataFolder() / "ads.toml";
    std::ofstream(file) << "[ads]\nprovider = 'test'\ninterstitial.enabled = false\nnative.game_exit = 'mine/2'\n"
                           "banner = {use_test_id = false, unit_id = 'mine/1'}\n";
    SettingsFile settingsFile(file);
    AdSettings settings;
    settings.Read(settingsFile);
    LaunchAndAgree(settings);
    Skip(91);
    EXPECT_FALSE(InterstitialComes());
    EXPECT_FALSE(InterstitialComes());

    const auto& requests = Far().m_Requests;
    for (const auto& [id, what] : {std::pair{"mine/1", "banner"}, {"mine/2", "native"}}) {
        const auto request = std::ranges::find(requests, id, &TestAdNetwork::Request::id);
        EXPECT_TRUE(request != requests.end() && request->what == what) << id;
    }
}

}  // namespace
}  // namespace Quorlin

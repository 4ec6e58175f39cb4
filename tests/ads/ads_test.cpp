/*
 * Runs the ad services against a simulated network whose answers each test sets to succeed, fail
 * or stall. The usual path is Launch, an answer to the consent form, a jump in time, and then a
 * look at what is on screen or at the list of requests the network received. That list and the
 * network's outcomes are shared state, so tests clear or change them at the moment from which they
 * want to measure. Expected problems in the log are claimed through TookProblem. The tests cover
 * consent, banners, interstitials, rewarded and native ads, and finally the settings that override
 * a provider's defaults.
 */
#include "ads/ad_facade.h"
#include "ads/ads_handler.h"
#include "ads/full_screen_viewers.h"
#include "ads/native_ad_tile.h"
#include "ads/privacy_button.h"
#include "engine/physics/colliders.h"
#include "engine/ui/canvas.h"
#include "frame/app_data.h"
#include "frame/kit/screens.h"
#include "frame/popups.h"
#include "platform/desktop/ads/test_ad_network.h"
#include "platform/desktop/ads/test_ads.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using AdMob::AdHandler;
using AdMob::NativeAdType;
using Outcome = TestAdNetwork::Outcome;

class Ads : public AppTest {
protected:
    /// Starts the app in a scene with a privacy button. `prepare` runs before the ad services hear anything.
    void Launch(
        const std::string& settings = kTestProvider, const std::function<void()>& prepare = [] {}) {
        UseSettings(settings);
        Start(AppData::Intro);
        // Runs between the start of the app and the first scene, so a test can still delete the
        // stored consent or set the network's answers.
        prepare();
        // Replaces the real intro by a bare screen with just the privacy button, so that nothing
        // else on it gets in the way.
        Scenes::Register(AppData::Intro, [](Scene&) {
            Object& button = Canvas::Create("Screen").AddChild("Privacy", Anchors::Centered({200, 200}));
            button.Add<Graphic>();
            button.Add<Button>();
            button.Add<UMPPrivacyButton>();
        });
        Scenes::Register("Plain", [](Scene&) {});
        // Empty, but registered under its real name: the tests load it to get a rewarded ad
        // viewer.
        Scenes::Register(AppData::SettingsScreen, [](Scene&) {});
        Play().Until(AppData::Intro);
        Wait(kMoment);
    }
    void LaunchAndAgree(const std::string& moreSettings = "") {
        // The added text continues the [ads] table that kTestProvider opens, so its keys are ad
        // settings.
        Launch(kTestProvider + moreSettings);
        Tap("Agree");
    }
    void LoadScene(std::string_view name) {
        Scenes::Load(name);
        Wait(kMoment);
    }
    void Tap(std::string_view name) {
        Play().Tap(name);
        Wait(kMoment);
    }
    void Wait(float seconds) { Play().Wait(seconds); }
    /// Waits in the longest frames that the engine allows.
    void Skip(float seconds) {
        // Goes by the clock and not by a count of frames; 91 seconds take about 910 frames of 0.1
        // seconds.
        for (const double end = Time::Now() + seconds; !Time::HasReached(end);)
            Play().GetApp().GetEngine().RunFrame(0.1f);
    }

    /// Returns whether there was one.
    bool CloseInterstitial() {
        // The ad opens a little after the call, so a check without this wait could miss it.
        Wait(kMoment);
        if (!Shows("TestInterstitial")) return false;
        Tap("Close");
        return true;
    }
    bool InterstitialComes() {
        // The result of the call is ignored on purpose: what counts is whether an ad is on the
        // screen.
        Manager().ShowInterstitialAd();
        return CloseInterstitial();
    }
    // Goes through the entry points of the manager, the ADSHandler front and the native slots. The
    // list of requests must be empty beforehand, because the last check covers all that it holds.
    void ExpectEveryCallToBringNoAd() {
        LoadScene(AppData::SettingsScreen);
        AdsHandler::ShowBanner();
        AdsHandler::ShowRewarded();
        Manager().ShowInterstitialAd();
        Manager().LoadBannerAd();
        Manager().LoadInterstitialAd();
        ADSHandler::SHOW_BANNER_AD();
        EXPECT_FALSE(ADSHandler::SHOW_INTERSTITIAL_AD());
        EXPECT_FALSE(ADSHandler::SHOW_REWARD_AD());
        EXPECT_EQ(AdHandler::Instance->GetNativeAd(NativeAdType::AppExit), nullptr);
        Skip(5);
        EXPECT_FALSE(Shows("TestBanner") || Shows("TestInterstitial") || Shows("TestRewarded"));
        EXPECT_TRUE(Far().m_Requests.empty());
    }
    bool ScreenHearsBackKey() {
        bool heard = false;
        // Ties the repeated call to this function: it must not outlive `heard`, which it writes
        // to.
        const Trackable listener;
        CallRepeatedly(listener, 0, 0, [&] { heard |= Input::BackPressed(); });
        Play().Back();
        Wait(kMoment);
        return heard;
    }

    static AdsHandler& Manager() { return *AdsHandler::Instance; }
    static RewardedAdViewer& Rewarded() { return The<RewardedAdViewer>(); }
    static TestAdNetwork& Far() { return TestAdNetwork::Get(); }
    static bool Shows(std::string_view name) { return World::Find(name) != nullptr; }
    static bool TouchIsOverUi(Vec2 position) {
        // Looks at the front hit alone, the object that would receive the touch.
        const auto hits = EventSystem::Raycast(position);
        return !hits.empty() && hits.front()->m_Layer == Layer::UI;
    }
    /// When the network was asked for that kind of ad.
    static std::vector<double> Times(std::string_view kind) {
        std::vector<double> times;
        for (const auto& request : Far().m_Requests) {
            if (request.what == kind) times.push_back(request.time);
        }
        return times;
    }

    // Ends inside the [ads] table, so tests can append further keys to it.
    static constexpr const char* kTestProvider = "[ads]\nprovider = 'test'\n";
    /// Long enough for a chain of answers, each a frame after the last.
    static constexpr float kMoment = 0.2f;
};

TEST_F(Ads, WithoutAProviderNothingIsAskedStartedOrLogged) {
    Launch("");
    AdsHandler::ShowBanner();
    // Reports true although there is nothing to show; the empty list of requests below proves that
    // no ad was fetched.
    EXPECT_TRUE(Manager().ShowInterstitialAd());
    The<UMPPrivacyButton>().ShowPrivacyOptionsForm();
    ADSHandler::SHOW_BANNER_AD();
    Wait(5);

    EXPECT_FALSE(AdsHandler::IsReady());
    EXPECT_FALSE(AdsHandler::HasRewardedButton());
    EXPECT_FALSE(Shows("TestConsent"));
    EXPECT_FALSE(World::Find("Privacy")->Get<Button>()->m_Interactable);
    EXPECT_EQ(Manager().BannerSize(), Vec2(0, 0));
    EXPECT_TRUE(Far().m_Requests.empty());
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(kTestProvider, [&] {
            // The answer is kept between launches, so one case would otherwise decide the next.
            Preferences::Delete("TestAdConsent");
            Far().m_ConsentUpdates = c.update;
            Far().m_ConsentForms = c.form;
        });
        if (c.decline) Tap("Decline");
        // Longer than the 90 seconds that interstitials must wait, so it is the lack of consent
        // that holds them back here.
        Skip(91);
        ExpectEveryCallToBringNoAd();
        EXPECT_FALSE(AdsHandler::IsReady());
        // A failure is logged, but a refusal, a missing answer or a stalled update is not.
        EXPECT_EQ(TookProblem("told to fail"), c.update == Outcome::Fail || c.form == Outcome::Fail);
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
    // Coming back to the app must not bring back a banner that a screen has hidden.
    Application::Get().m_FocusChanged.Raise(true);
    EXPECT_FALSE(Shows("TestBanner"));
    EXPECT_FALSE(TouchIsOverUi({540, 1850}));
    AdsHandler::ShowBanner();
    // The banner outlives a change of scene.
    LoadScene("Plain");
    EXPECT_TRUE(Shows("TestBanner"));

    // A second launch finds the stored answer: no form appears and the banner comes without a tap.
    Launch();
    EXPECT_FALSE(Shows("TestConsent"));
    EXPECT_TRUE(Shows("TestBanner"));
    for (const auto& request : Far().m_Requests) EXPECT_TRUE(request.childDirected) << request.what;
}

TEST_F(Ads, ATopBarMakesRoomForTheBannerAsItsScreenWishes) {
    using enum kit::BannerAtStart;
    // The bar is built at kBuilt, as if there were no banner. kWithout differs from both other
    // heights, so the final position shows which branch was taken.
    constexpr float kUnder = -400, kWithout = 150, kBuilt = kUnder + theme::kBannerRoom;
    struct Case {
        bool ads;
        kit::BannerAtStart wish;
        bool shownBefore, shown;
        float y;
    };
    for (const Case c : {
             Case{true, kShowOrHide, false, true, kUnder},
             Case{true, kShowOrLeave, false, true, kUnder},
             Case{true, kHide, true, false, kWithout},
             Case{false, kShowOrHide, false, false, kWithout},
             Case{false, kShowOrLeave, false, false, kWithout},
         }) {
        Launch(kTestProvider, [] { Preferences::Delete("TestAdConsent"); });
        Tap(c.ads ? "Agree" : "Decline");
        // Sets the state that the earlier screen would have left, so that hiding and showing are
        // both real changes.
        c.shownBefore ? AdsHandler::ShowBanner() : AdsHandler::HideBanner();
        Object& bar = kit::TopBar(Canvas::Create("Screen"), kUnder).panel;
        EXPECT_EQ(bar.m_Rect.position.y, kBuilt);
        bar.Get<kit::BannerPlace>()->yWithoutBanner = kWithout;
        EXPECT_EQ(kit::MakeRoomForBanner(bar, c.wish), c.shown);
        Wait(kMoment);
        EXPECT_EQ(Shows("TestBanner"), c.shown) << static_cast<int>(c.wish);
        EXPECT_EQ(bar.m_Rect.position, Vec2(0, c.y)) << static_cast<int>(c.wish);
    }
}

TEST_F(Ads, TheBannerIsHiddenUnderTheExitQuestion) {
    LaunchAndAgree();
    // The question hides the banner while it is open, and the answer "No" has to bring it back.
    AskToLeave(Manager(), "Plain");
    Wait(1);
    EXPECT_FALSE(Shows("TestBanner"));
    Tap("No");
    Wait(1);
    EXPECT_TRUE(Shows("TestBanner"));
}

TEST_F(Ads, ThePrivacyOptionsGiveAndTakeBackConsent) {
    Launch();
    Tap("Decline");
    Tap("Privacy");
    Tap("Agree");
    EXPECT_TRUE(Shows("TestBanner"));
    for (const auto& request : Far().m_Requests) EXPECT_TRUE(request.childDirected) << request.what;

    Tap("Privacy");
    Tap("Decline");
    EXPECT_FALSE(Shows("TestBanner"));
    // Forgets the requests made while consent was given, so that any later one counts as a fault.
    Far().m_Requests.clear();
    // Outlasts both time rules for interstitials, 90 seconds and about two minutes, so neither can
    // be what keeps the ads away.
    Skip(121);
    ExpectEveryCallToBringNoAd();
}

TEST_F(Ads, WithoutAnAppKeyThereIsNoBannerAndNoInterstitial) {
    LaunchAndAgree("app_key = ''");
    Skip(91);
    AdsHandler::ShowBanner();
    // Asked twice, because a first call that finds no ad may start loading one for the second.
    EXPECT_FALSE(InterstitialComes());
    EXPECT_FALSE(InterstitialComes());
    EXPECT_TRUE(AdsHandler::IsReady());
    EXPECT_FALSE(Shows("TestBanner"));
    EXPECT_TRUE(TookProblem("App key should not be null"));
}

TEST_F(Ads, TheBannerWaitsForTheNetworkAndRetriesEveryTenSeconds) {
    Launch();
    Network::Get().m_Reachable = false;
    Tap("Agree");
    Skip(30);
    EXPECT_TRUE(Times("banner").empty());

    // Three attempts fail, at about 0, 10 and 20 seconds after the network is back. The fourth, at
    // 30, succeeds and ends the retries, which gives four requests with 30 seconds between first
    // and last.
    Far().m_Loads = Outcome::Fail;
    Network::Get().m_Reachable = true;
    Skip(25);
    Far().m_Loads = Outcome::Succeed;
    // A banner that loads while hidden must stay hidden, and be there at once when it is shown
    // later.
    AdsHandler::HideBanner();
    Skip(30);
    const auto times = Times("banner");
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[3] - times[0], 30, 1);
    EXPECT_FALSE(Shows("TestBanner"));
    AdsHandler::ShowBanner();
    EXPECT_TRUE(Shows("TestBanner"));
    EXPECT_TRUE(TookProblem("Banner view failed to load"));
}

TEST_F(Ads, InterstitialsKeepNinetySecondsFromTheStartAndFromEachOther) {
    LaunchAndAgree();
    // The waits add up to 90 seconds twice: 0 + 86 + 4 from the start, then 60 + 28 + 2 from the
    // first ad. The requests just before each limit must bring nothing.
    const std::pair<float, bool> requests[] = {{0, false}, {86, false}, {4, true}, {60, false}, {28, false}, {2, true}};
    for (const auto& [wait, comes] : requests) {
        Skip(wait);
        EXPECT_EQ(InterstitialComes(), comes) << "at " << Time::Now();
    }
    EXPECT_TRUE(TookProblem("is NOT shown"));
}

TEST_F(Ads, AnInterstitialThatWasNotReadyIsLoadedForTheNextTime) {
    Launch();
    Far().m_Loads = Outcome::Fail;
    Tap("Agree");
    Skip(91);
    Far().m_Loads = Outcome::Succeed;
    // The time rule is met by now, but no ad is loaded. This call brings none and starts a load,
    // from which the next call profits.
    EXPECT_FALSE(InterstitialComes());
    EXPECT_TRUE(InterstitialComes());
    // The outcome for loads applies to all kinds of ad, so the banner failed along with the
    // interstitial.
    EXPECT_TRUE(TookProblem("Banner view failed to load"));
}

TEST_F(Ads, AFullScreenAdTakesTouchesAndTheBackKey) {
    LaunchAndAgree();
    Skip(91);
    Manager().ShowInterstitialAd();
    Wait(0.1f);
    EXPECT_TRUE(TouchIsOverUi({100, 300}));
    // The first press closes the ad and is kept from the screen beneath; the second, with the ad
    // gone, reaches it.
    EXPECT_FALSE(ScreenHearsBackKey());
    EXPECT_FALSE(Shows("TestInterstitial"));
    EXPECT_TRUE(ScreenHearsBackKey());
}

TEST_F(Ads, FailedLoadsBackOffAndThenStop) {
    LaunchAndAgree();
    Far().m_Requests.clear();
    Far().m_Loads = Outcome::Fail;
    LoadScene(AppData::SettingsScreen);
    Manager().LoadInterstitialAd();
    // The gaps below add up to 1400 seconds. Another retry, 170 seconds later, would come at 1570,
    // so waiting until 1700 proves that they have stopped.
    Skip(1700);

    const std::vector<double> gaps{10, 10, 10, 10,  10,  20,  30,  40,  50,  60,
                                   70, 80, 90, 100, 110, 120, 130, 140, 150, 160};
    for (const char* kind : {"rewarded", "interstitial"}) {
        const auto times = Times(kind);
        // Twenty gaps mean 21 requests: the first attempt and twenty retries.
        ASSERT_EQ(times.size(), gaps.size() + 1) << kind;
        for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(times[i + 1] - times[i], gaps[i], 0.5) << kind << i;
    }

    Far().m_Loads = Outcome::Succeed;
    // Asking for an ad after the retries have ended starts one new load. The second call comes
    // while that load is under way and must not start another, so the total is 22.
    EXPECT_FALSE(Rewarded().ShowRewardedAd());
    EXPECT_FALSE(Rewarded().ShowRewardedAd());
    Wait(0.2f);
    EXPECT_EQ(Times("rewarded").size(), gaps.size() + 2);
    EXPECT_TRUE(Rewarded().IsAdLoaded());
    // A successful load resets the counter, so later failures start again with the short gaps.
    EXPECT_EQ(Rewarded().m_Loader.adFailedRetryCounter, 0);
    EXPECT_TRUE(TookProblem("failed to load an ad"));
    EXPECT_TRUE(TookProblem("not loaded yet"));
    EXPECT_TRUE(TookProblem("not ready yet"));
}

TEST_F(Ads, OnlyARewardedAdThatIsWatchedToItsEndEarnsTheReward) {
    LaunchAndAgree();
    LoadScene(AppData::SettingsScreen);
    int rewards = 0;
    Rewarded().OnRewardEarned.Subscribe(Rewarded(), [&] { ++rewards; });
    // Closing after one second earns nothing, closing after eight earns one reward. The second
    // number is the total so far, not the gain of the round.
    for (const auto& [seconds, total] : {std::pair{1.0f, 0}, {8.0f, 1}}) {
        AdsHandler::ShowRewarded();
        Skip(seconds);
        Tap("Close");
        // Leaves time for a reward that might come late, and for the next ad to load.
        Skip(8);
        EXPECT_EQ(rewards, total);
    }

    Far().m_Showings = Outcome::Fail;
    AdsHandler::ShowRewarded();
    // An ad that fails to open is used up, and the next load comes after ten seconds: not yet at
    // 9, but done at 11.
    Skip(9);
    EXPECT_FALSE(Shows("TestRewarded"));
    EXPECT_FALSE(Rewarded().IsAdLoaded());
    Skip(2);
    EXPECT_TRUE(Rewarded().IsAdLoaded());
    EXPECT_TRUE(TookProblem("failed to open"));
}

TEST_F(Ads, AViewerThatIsGoneLeavesNoAdAndHearsNoAnswer) {
    LaunchAndAgree();
    LoadScene(AppData::SettingsScreen);
    AdsHandler::ShowRewarded();
    Wait(0.1f);
    ASSERT_TRUE(Shows("TestRewarded"));
    // Leaves the load of the new viewer unanswered, so that it is still pending when its scene
    // goes away.
    Far().m_Loads = Outcome::Stall;
    // Loading the scene again destroys the viewer, which must take its open ad with it.
    LoadScene(AppData::SettingsScreen);
    EXPECT_FALSE(Shows("TestRewarded"));

    LoadScene("Plain");
    Far().m_Requests.clear();
    Far().m_Loads = Outcome::Fail;
    // Longer than the first retry gap of ten seconds: a viewer that still heard answers would have
    // asked again by now.
    Skip(15);
    EXPECT_TRUE(Far().m_Requests.empty());
}

TEST_F(Ads, TheMobileAdsInterstitialShowsAtOnceAndThenKeepsTheLeastTime) {
    LaunchAndAgree();
    InterstitialAdViewer& viewer = *Manager()._interstitialAdViewer;
    viewer.StartLoadingAd();
    // Unlike the manager's interstitial, this one does not wait 90 seconds from the start. It is
    // not loaded after 1 second but shows after 3; from there 80 seconds are too few and 80 + 10
    // are enough.
    for (const auto& [wait, comes] : {std::pair{1.0f, false}, {2.0f, true}, {80.0f, false}, {10.0f, true}}) {
        Skip(wait);
        viewer.ShowInterstitialAd();
        EXPECT_EQ(CloseInterstitial(), comes) << "at " << Time::Now();
    }
    EXPECT_TRUE(TookProblem("not ready yet"));
    EXPECT_TRUE(TookProblem("is NOT shown"));
}

TEST_F(Ads, NativeSlotsLoadOnceTheClientIsUpAndAgainOnlyWhenAsked) {
    Launch();
    AdHandler& slots = *AdHandler::Instance;
    // With the ad client stuck in its start, the slots must hold back their requests even though
    // consent is given.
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
    // A slot without an ad returns null and starts a load whose answer comes in a later frame.
    // GameExit is asked for twice in a row to show that a pending load is not doubled.
    for (const auto type : {NativeAdType::GameExit, NativeAdType::GameExit, NativeAdType::Banner}) {
        EXPECT_EQ(slots.GetNativeAd(type), nullptr);
    }
    Wait(0.1f);
    EXPECT_EQ(Times("native").size(), 6u);
    EXPECT_FALSE(slots.IsNativeAdReady(NativeAdType::AppExit));
    EXPECT_FALSE(slots.IsNativeAdReady(NativeAdType::Banner));
    EXPECT_TRUE(slots.IsNativeAdReady(NativeAdType::GameExit));

    slots.RefreshNativeAd(NativeAdType::GameExit);
    // Refreshing drops the old ad at once, so the slot is empty until the new one arrives.
    EXPECT_FALSE(slots.IsNativeAdReady(NativeAdType::GameExit));
    Wait(0.1f);
    EXPECT_NE(slots.GetNativeAd(NativeAdType::GameExit), nullptr);
    EXPECT_TRUE(TookProblem("Banner view failed to load"));
}

TEST_F(Ads, ANativeTileNeedsItsCollidersAndRegistersEvenAnIncompleteAd) {
    Launch("");
    Object& root = Canvas::Create("Tile");
    auto& tile = root.Add<AdMob::AdMobNativeUIHandler>();
    const auto part = [&]() -> Object& { return root.AddChild("Part", Anchors::Fill()); };
    tile.m_AdChoiceImage = part().Add<Image>();
    tile.m_AdImage = part().Add<Image>();
    tile.m_AdHeadlineText = part().Add<Label>("", 40);
    tile.m_AdCallToCallToActionButtonText = part().Add<Label>("", 40);

    TestNativeAd broken;
    broken.m_Images.clear();
    // Each pass tries the tile with one more collider, from none to three of the four parts.
    // Nothing may be registered until the last part has its own.
    for (const auto& object : root.Children()) {
        tile.InitNativeAd(&broken);
        EXPECT_TRUE(broken.m_Registered.empty());
        object->Add<BoxCollider2D>();
    }
    tile.InitNativeAd(nullptr);
    // An ad without images still registers all four parts, but the headline is left as it was.
    tile.InitNativeAd(&broken);
    EXPECT_EQ(broken.m_Registered, root.Children());
    EXPECT_EQ(tile.m_AdHeadlineText->m_Text, "");

    TestNativeAd whole;
    tile.InitNativeAd(&whole);
    // A complete ad fills the image, the headline and the button text from its own data.
    EXPECT_EQ(tile.m_AdImage->m_Sprite->Pixels(), whole.m_Images.front());
    EXPECT_EQ(tile.m_AdHeadlineText->m_Text, whole.m_Headline);
    EXPECT_EQ(tile.m_AdCallToCallToActionButtonText->m_Text, whole.m_CallToAction);
}

TEST_F(Ads, ThePackagesAdsKeepTheirOwnTimeRuleAndReportTheReward) {
    LaunchAndAgree();
    AdHandler& handler = *AdHandler::Instance;
    // This interstitial has a time rule of its own: refused at 115 seconds, allowed at 121.
    Skip(115);
    EXPECT_FALSE(handler.ShowInterstialAd());
    Skip(6);
    EXPECT_TRUE(handler.ShowInterstialAd());
    EXPECT_TRUE(CloseInterstitial());

    int rewards = 0;
    // The event adds 10 and the callback adds 1, so a total of 11 proves that each ran exactly
    // once.
    ADSHandler::RewardAdCompleted.Subscribe(handler, [&] { rewards += 10; });
    EXPECT_TRUE(handler.ShowRewardAd([&] { ++rewards; }));
    Skip(8);
    Tap("Close");
    EXPECT_EQ(rewards, 11);

    EXPECT_FALSE(ADSHandler::SHOW_REWARD_AD());
    // The refusal is also shown to the user, so its text must be found in the dump of the scene
    // tree.
    EXPECT_TRUE(Script("tree").find("No AD available at this moment") != std::string::npos);
}

TEST_F(Ads, TheProviderSetsDefaultsThatOtherKeysOverride) {
    // Three ways to write a key inside the [ads] table: a dotted switch, a dotted unit id and an
    // inline table.
    LaunchAndAgree(
        "interstitial.enabled = false\nnative.game_exit = 'mine/2'\nbanner = {use_test_id = false, unit_id = "
        "'mine/1'}");
    Skip(91);
    EXPECT_FALSE(InterstitialComes());
    // The second call would show an ad if the first had started a load, so both must fail to prove
    // that interstitials are off.
    EXPECT_FALSE(InterstitialComes());

    const auto& requests = Far().m_Requests;
    for (const auto& [id, what] : {std::pair{"mine/1", "banner"}, {"mine/2", "native"}}) {
        // Finds the first request with the given unit id and checks that it was made for the right
        // kind of ad.
        const auto request = std::ranges::find(requests, id, &TestAdNetwork::Request::id);
        EXPECT_TRUE(request != requests.end() && request->what == what) << id;
    }
}

}  // namespace
}  // namespace Quorlin

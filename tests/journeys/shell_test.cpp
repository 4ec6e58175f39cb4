/*
 * Plays through the screens around the drawing: intro, home, chooser, page lists, settings, popups
 * and ads. Each test starts the app, taps controls by name and then looks at scenes, objects and
 * stored preferences. Preferences outlive a start within a test, so several tests start the app a
 * second time to see what was kept. Links the app asks to open are gathered in a list that the
 * tests compare.
 */
#include <gmock/gmock.h>

#include "drawing/page.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics.h"
#include "frame/app_data.h"
#include "frame/audio_handler.h"
#include "shell/chooser/category_selection_screen.h"
#include "shell/pages/page_tiles.h"
#include "shell/rate_us_popup.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Category = SpritesData::Category;

// Adds the ways between screens that the tests share. Go is for a control that leads to another
// scene, TapAndWait for one that stays in its scene.
class ShellJourney : public AppTest {
protected:
    void StartAtHome() {
        Start(AppData::Homescreen).Wait(1);
        Links::Get().m_Opening.Subscribe(m_Listener, [this](const std::string& link) { m_Opened.push_back(link); });
    }
    void StartAtChooser() {
        StartAtHome();
        Go("Play", AppData::CategorySelectionScreen);
    }
    void Go(std::string_view control, const std::string& scene) {
        Play().Tap(control);
        Play().Until(scene);
    }
    void TapAndWait(std::string_view control) {
        Play().Tap(control);
        Play().Wait(0.8f);
    }
    void AnswerParentalQuestion(int mistake) {
        TapAndWait("Settings");
        // The addends are the third and fifth word of the label. Had it read "What is 7 + 5", they
        // would be 7 and 5, the sum 12, and a mistake of 1 would tap 1 and then 3. Words that are
        // no numbers in these places would make std::stoi throw.
        const auto words = Split(Named("Sum").Get<Label>()->m_Text, ' ');
        for (const char digit : std::to_string(std::stoi(words[2]) + std::stoi(words[4]) + mistake))
            Play().Tap(std::string(1, digit));
    }

    void ExpectClearOfTheBanner(std::string_view control) {
        // Screen y grows upwards and the banner lies at the top, so the control's upper edge may
        // at most touch the banner's lower one.
        EXPECT_LE(Named(control).ScreenRect().max.y, Named("TestBanner").ScreenRect().min.y) << control;
    }

    Trackable m_Listener;
    std::vector<std::string> m_Opened;
};

TEST_F(ShellJourney, ADoodleComesBackAsItsTilesThumbnail) {
    Start(AppData::Intro).Wait(4.5f);
    EXPECT_FALSE(World::Find("Skip"));
    Play().Until(AppData::Homescreen);
    Go("Play", AppData::CategorySelectionScreen);
    Go("Blank", AppData::BlankPagesSelectionScreen);
    Go("BlankPage 2", AppData::GameScene);
    Play().DrawStroke({{400, 900}, {480, 1000}, {560, 900}, {640, 1000}});
    Script("tap Back\nwait 1.5");
    Go("Yes", AppData::BlankPagesSelectionScreen);

    EXPECT_TRUE(Named("BlankPage 2").Get<BlankPageButton>()->m_ButtonThumb->m_Sprite);
    EXPECT_FALSE(Named("BlankPage 2").Get<BlankPageButton>()->m_Invitation->IsActive());
    EXPECT_TRUE(Named("BlankPage 1").Get<BlankPageButton>()->m_Invitation->IsActive());
}

TEST_F(ShellJourney, ThePickerOpensAPageInItsOwnCategoryWhateverIsTappedNext) {
    struct Case {
        // A null tab means the page is on the tab that the list opens with. lateTab is tapped
        // after the page, before the scene has changed, and must not alter the choice.
        const char *tile, *tab, *page, *lateTab;
        Category category;
    };
    for (const Case& pick :
         {Case{"ColoringPages", "Tab Halloween", "Halloween3", "Tab Food", Category::Halloween},
          Case{"MagicalColoringPages", nullptr, "MagicalColoring8", "Tab MirrorSprites", Category::MagicalColoring},
          Case{"MagicalColoringPages", "Tab MirrorSprites", "MirrorSprites2", "Tab MagicalColoring",
               Category::MirrorSprites}}) {
        SCOPED_TRACE(pick.page);
        StartAtChooser();
        Go(pick.tile, AppData::ColoringPagesSelectionScreen);
        if (pick.tab) TapAndWait(pick.tab);
        Play().Tap(pick.page);
        Go(pick.lateTab, AppData::GameScene);
        EXPECT_EQ(AppData::SelectedCategory, pick.category);
        EXPECT_EQ(AppData::SelectedScrivelImage, pick.page);
    }
}

TEST_F(ShellJourney, SwipingTheTabsSnapsToTheNextCategoryAndGoesRound) {
    StartAtChooser();
    Go("ColoringPages", AppData::ColoringPagesSelectionScreen);
    const Vec2 middle = Named("Tab Free").ScreenRect().Center();
    Play().Down(0, middle);
    // The finger moves 10 pixels a frame up to 160 at frame 16, then rests there until frame 39,
    // so it is let go at a standstill and the tabs have to snap by themselves.
    for (int frame = 1; frame < 40; ++frame) Play().Move(0, middle + Vec2(std::min(frame, 16) * 10, 0));
    Play().Up(0);
    Play().Wait(1);
    EXPECT_NEAR(Named("Tab Winter").ScreenRect().Center().x, middle.x, 1);
    EXPECT_TRUE(World::Find("Winter1"));
    EXPECT_FALSE(World::Find("Free1"));
}

TEST_F(ShellJourney, AnAddedPageIsStillThereAfterARestartAndABadCountMeansTen) {
    StartAtChooser();
    // Minus three is no usable length and is taken as ten. Plus then adds page 11, which the
    // second start must find again, without a page 12.
    Preferences::SetInt("TotalBlankPages", -3);
    Go("Blank", AppData::BlankPagesSelectionScreen);
    TapAndWait("Plus");
    StartAtChooser();
    Go("Blank", AppData::BlankPagesSelectionScreen);
    EXPECT_TRUE(World::Find("BlankPage 11"));
    EXPECT_FALSE(World::Find("BlankPage 12"));
}

TEST_F(ShellJourney, AnyListShowsWithinASecondAndBackWorksWhileItFills) {
    StartAtChooser();
    const auto framesToOpen = [&](int pages) {
        Preferences::SetInt("TotalBlankPages", pages);
        const auto start = Time::FrameCount();
        Go("Blank", AppData::BlankPagesSelectionScreen);
        return Time::FrameCount() - start;
    };
    const auto ten = framesToOpen(10);
    Go("Back", AppData::CategorySelectionScreen);
    const auto many = framesToOpen(500);
    RecordProperty("frames_to_open_10", std::to_string(ten));
    RecordProperty("frames_to_open_500", std::to_string(many));
    // The allowance is 60 frames over the short list, however many pages there are: the rest of a
    // long list is made after the scene shows, which is why page 500 is missing at first and there
    // three seconds later.
    EXPECT_LE(many, ten + 60);
    EXPECT_FALSE(World::Find("BlankPage 500")) << "the list was all made behind the overlay";
    Play().Wait(3);
    EXPECT_TRUE(World::Find("BlankPage 500"));
    EXPECT_EQ(Named("Plus").SiblingIndex(), Named("Plus").Parent()->ChildCount() - 1);

    // No list is too long to open, and Back leaves it at once.
    Go("Back", AppData::CategorySelectionScreen);
    const auto most = framesToOpen(std::numeric_limits<int>::max());
    RecordProperty("frames_to_open_most", std::to_string(most));
    EXPECT_LE(most, ten + 60);
    EXPECT_TRUE(TookProblem("cannot be shown")) << "a count beyond any child's counts as missing";
    Go("Back", AppData::CategorySelectionScreen);
}

TEST_F(ShellJourney, AfterAPageIsChosenPlusAddsNone) {
    StartAtChooser();
    Go("Blank", AppData::BlankPagesSelectionScreen);
    Play().Tap("BlankPage 1");
    Play().Tap("Plus");
    Play().Until(AppData::GameScene);
    EXPECT_EQ(Preferences::GetInt("TotalBlankPages"), 0);
}

TEST_F(ShellJourney, ATapInTheFirstFrameOfADirectlyLoadedSceneCounts) {
    StartAtChooser();
    // Taken while the chooser is still there, because the press below falls into the frame in
    // which the chooser loads, when the tile cannot be looked up first.
    const Vec2 tile = Player::ScreenPositionOf(Named("Blank"));
    Go("Tracing", AppData::TracingScene);
    Play().Tap("Back");
    ASSERT_TRUE(Scenes::IsLoadPending());
    Play().Down(0, tile);
    ASSERT_EQ(Scenes::CurrentName(), AppData::CategorySelectionScreen);
    Play().Up(0);
    Play().Until(AppData::BlankPagesSelectionScreen);
}

TEST_F(ShellJourney, OnlyTheRightSumOpensTheSettingsWhoseSoundSwitchIsKept) {
    StartAtHome();
    AnswerParentalQuestion(1);
    Play().Wait(3);
    EXPECT_EQ(Scenes::CurrentName(), AppData::Homescreen);
    AnswerParentalQuestion(0);
    Play().Until(AppData::SettingsScreen);
    // Star 3 leads to the rating link and Star 2 to a feedback mail, so the links below come in
    // the order of the taps. Sound adds no link; it is checked after the next start.
    Script("tap Stars\ntap Star 3\ntap Ok\ntap Stars\ntap Star 2\ntap Ok\ntap Privacy\ntap Sound");
    EXPECT_THAT(m_Opened,
                ElementsAre(HasSubstr("/rate"), StartsWith("mailto:support@example.org?subject=Feedback%20for"),
                            HasSubstr("/privacy")));
    StartAtHome();
    EXPECT_TRUE(AudioHandler::Instance->Owner().Get<AudioSource>()->IsMuted());
}

TEST_F(ShellJourney, EveryFifthLaunchAsksForARatingUntilOneIsGiven) {
    StartAtChooser();
    for (int launch = 1; launch <= 10; ++launch) {
        Go("ColoringPages", AppData::ColoringPagesSelectionScreen);
        Go("Back", AppData::CategorySelectionScreen);
        // Each round through the list and back to the chooser counts as a launch. The fifth asks;
        // the tenth would ask too, but the answer given at the fifth silences it.
        ASSERT_EQ(RateUsPopup::Instance->m_PopupActive, launch == 5) << launch;
        if (launch == 5) TapAndWait("RateNow");
    }
    EXPECT_EQ(m_Opened.size(), 1u);
    Go("Back", AppData::Homescreen);
    EXPECT_FALSE(World::Find("Rate"));
}

TEST_F(ShellJourney, UntouchedHomeIsDrawnInOneOfTwoAmbientFrames) {
    StartAtHome();
    constexpr int kRate = 20;
    Application::Get().m_AmbientFrameRate = kRate;
    Renderer& renderer = Renderer::Get();
    // Draws the present state once, so that the count below holds only later changes.
    renderer.DrawFrame();
    int drawn = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Play().Frame();
        drawn += renderer.DrawFrame() ? 1 : 0;
    }
    Application::Get().m_AmbientFrameRate = 0;
    // At a rate of 20, the 60 frames could hold 20 drawn ones. Only half of these bring a change,
    // so 20 / 2 = 10 are expected, give or take one.
    EXPECT_NEAR(drawn, kRate / 2, 1) << "in a second, all that moves changes in the same frames";
}

TEST_F(ShellJourney, EscapeAtHomeQuitsOnlyAfterYes) {
    StartAtHome();
    Script("back\nwait 0.6\ntap No");
    EXPECT_FALSE(Application::Get().m_QuitRequested);
    Script("back\nwait 0.6\ntap Yes");
    EXPECT_TRUE(Application::Get().m_QuitRequested);
}

TEST_F(ShellJourney, TheAirDrawingTileFollowsTheDevice) {
    StartAtChooser();
    Go("AR", AppData::ARScene);
    // GameNumber tells the ways into the AR scene apart: 1 when the tile leads straight there, 0
    // after the question that comes when an install is needed.
    EXPECT_EQ(CategorySelectionScreen::GameNumber, 1);

    UseSettings("device.ar = 'unsupported'");
    StartAtChooser();
    for (const char* hidden : {"AR", "Trail", "GridMultiDraw"}) EXPECT_FALSE(World::Find(hidden)) << hidden;
    Go("BalloonSplat", AppData::BalloonSplat);

    UseSettings("device.ar = 'needs-install'");
    StartAtChooser();
    // Yes followed by Close leaves the chooser in place, even five seconds on. The next start
    // shows that Yes alone goes on to the AR scene.
    Script("tap AR\nwait 1\ntap Yes\ntap Close\nwait 5");
    EXPECT_EQ(Scenes::CurrentName(), AppData::CategorySelectionScreen);

    StartAtChooser();
    TapAndWait("AR");
    Go("Yes", AppData::ARScene);
    EXPECT_EQ(CategorySelectionScreen::GameNumber, 0);
}

TEST_F(ShellJourney, APromotionShowsOnlyWithItsLinkAndOpensIt) {
    UseSettings("promotions.huelet = 'https://example.org/h'");
    StartAtChooser();
    Go("ColoringPages", AppData::ColoringPagesSelectionScreen);
    Script("tap MoreApp Huelet\ntap Store\ntap Close");
    // The referrer is a single query value, so its own = and & are written as %3D and %26; a bare
    // & would end the value early.
    EXPECT_THAT(m_Opened, ElementsAre("https://example.org/h?referrer=utm_source%3Dquorlin%26utm_medium%3Dmoreapps"
                                      "%26utm_campaign%3Danimated"));
    TapAndWait("Tab Animal");
    EXPECT_FALSE(World::Find("MoreApp Pebbitland"));
}

TEST_F(ShellJourney, AnInterstitialComesOnAMoveBackAtMostEveryNinetySecondsAndATouchOnTheBannerDrawsNothing) {
    UseSettings("ads.provider = 'test'");
    StartAtHome();
    TapAndWait("Agree");
    Go("Play", AppData::CategorySelectionScreen);
    const auto comesOnTheWayBack = [&] {
        Go("Blank", AppData::BlankPagesSelectionScreen);
        EXPECT_FALSE(World::Find("TestInterstitial"));
        Go("Back", AppData::CategorySelectionScreen);
        const bool came = World::Find("TestInterstitial") != nullptr;
        if (came) TapAndWait("Close");
        return came;
    };
    // The first wait is too short. With 15 more seconds it is 85, and the time spent walking
    // between the screens makes up the rest of the ninety. The count begins again with the ad
    // shown, so another 70 are too few.
    for (const auto& [seconds, comes] : {std::pair{70.0f, false}, {15.0f, true}, {70.0f, false}}) {
        Play().Wait(seconds);
        EXPECT_EQ(comesOnTheWayBack(), comes) << "at " << Time::Now();
    }
    EXPECT_TRUE(TookProblem("is NOT shown"));

    Go("Blank", AppData::BlankPagesSelectionScreen);
    Go("BlankPage 1", AppData::GameScene);
    // A stroke that starts on the banner counts for nothing, even though it goes on over the page.
    // The same way without the start on the banner makes one group.
    Play().DrawStroke({Named("TestBanner").ScreenRect().Center(), {540, 1200}, {540, 1000}});
    EXPECT_EQ(The<Page>().GroupCount(), 0);
    Play().DrawStroke({{540, 1200}, {540, 1000}});
    EXPECT_EQ(The<Page>().GroupCount(), 1);
}

TEST_F(ShellJourney, NoMenuLeavesItsButtonsUnderTheBannerHoweverLateConsentComes) {
    UseSettings("ads.provider = 'test'");
    StartAtHome();
    TapAndWait("Decline");
    AnswerParentalQuestion(0);
    Play().Until(AppData::SettingsScreen);
    // The banner first appears after this, when the settings are already laid out, so Back has to
    // be clear of it without the screen being opened anew.
    TapAndWait("PrivacyOptions");
    TapAndWait("Agree");
    ExpectClearOfTheBanner("Back");

    StartAtChooser();
    for (const auto& [tile, menu] : {std::pair{"Spirograph", AppData::SpiralSelectionScreen},
                                     {"SpiralMandala", AppData::SpiralSelectionScreen},
                                     {"Vozizovi", AppData::VozizoviSelectionScreen},
                                     {"DrawAndDrive", AppData::DrawAndDriveSelectionScreen},
                                     {"ColoringPages", AppData::ColoringPagesSelectionScreen}}) {
        SCOPED_TRACE(tile);
        Go(tile, menu);
        ExpectClearOfTheBanner("Back");
        Go("Back", AppData::CategorySelectionScreen);
    }
    EXPECT_TRUE(TookProblem("is NOT shown"));
}

TEST_F(ShellJourney, WithoutAdsTheSettingsOfferNeitherPrivacyOptionsNorAnAd) {
    StartAtHome();
    AnswerParentalQuestion(0);
    Play().Until(AppData::SettingsScreen);
    Script("wait 0.5");
    EXPECT_TRUE(Named("TermsOfService").IsActive());
    EXPECT_FALSE(World::Find("PrivacyOptions"));
    EXPECT_FALSE(World::Find("Rewarded"));
}

TEST_F(ShellJourney, OnceConsentIsTakenBackScreensLayOutAsWithoutAds) {
    // Where the back buttons of the chooser, a list and a page stand, and whether a stroke from `band` draws.
    const auto visit = [&](Vec2 band) {
        std::vector<float> tops;
        Go("Play", AppData::CategorySelectionScreen);
        tops.push_back(Named("Back").ScreenRect().Center().y);
        Go("Blank", AppData::BlankPagesSelectionScreen);
        tops.push_back(Named("Back").ScreenRect().Center().y);
        Go("BlankPage 1", AppData::GameScene);
        tops.push_back(Named("Back").ScreenRect().Center().y);
        Play().DrawStroke({band, band - Vec2{0, 200}});
        EXPECT_EQ(The<Page>().GroupCount(), 1) << "the stroke from the banner's band";
        return tops;
    };
    // The first visit, with ads declined from the outset, gives the layout to compare with. Then
    // consent is given and taken back in the settings, and the second visit must find the same
    // heights for Back.
    UseSettings("ads.provider = 'test'");
    StartAtHome();
    TapAndWait("Decline");
    // Lies where the banner would be, but there is none to measure yet; the check after Agree
    // confirms the height to within 100 pixels.
    const Vec2 band{540, 1800};
    const auto withoutAds = visit(band);

    StartAtHome();
    AnswerParentalQuestion(0);
    Play().Until(AppData::SettingsScreen);
    const float settingsTop = Named("Back").ScreenRect().Center().y;
    TapAndWait("PrivacyOptions");
    TapAndWait("Agree");
    EXPECT_TRUE(Named("Rewarded").IsActive());
    EXPECT_NEAR(Named("TestBanner").ScreenRect().Center().y, band.y, 100) << "the band is the banner's";
    TapAndWait("PrivacyOptions");
    TapAndWait("Decline");
    EXPECT_FALSE(World::Find("Rewarded")) << "an ad is offered that cannot be asked for";
    EXPECT_FALSE(World::Find("TestBanner"));
    EXPECT_EQ(Named("Back").ScreenRect().Center().y, settingsTop) << "the banner's room stays empty";
    Go("Back", AppData::Homescreen);
    const auto withdrawn = visit(band);
    EXPECT_EQ(withdrawn, withoutAds);
}

TEST_F(ShellJourney, LeavingAColouringPageReturnsToItsTab) {
    StartAtChooser();
    Go("ColoringPages", AppData::ColoringPagesSelectionScreen);
    TapAndWait("Tab Animal");
    TapAndWait("Tab Fairy");
    Go("Fairy1", AppData::GameScene);
    Play().DrawStroke({{400, 900}, {480, 1000}});
    TapAndWait("Back");
    Go("Yes", AppData::ColoringPagesSelectionScreen);
    // The selected tab stands in the middle of the screen; had the list forgotten the tab, another
    // one would be there.
    EXPECT_NEAR(Named("Tab Fairy").ScreenRect().Center().x, Screen::Width() / 2, 1);
    EXPECT_TRUE(Named("Fairy1").Get<ScrivelPagesButton>()->m_SavedButton->m_Sprite);
}

TEST_F(ShellJourney, ControlsKeepClearOfTheInsets) {
    StartAtHome();
    const Vec2 plain = Named("Settings").ScreenRect().Center();
    UseSettings("device.insets = { top = 100, right = 40 }");
    StartAtHome();
    // Settings sits in the upper right corner and y grows upwards, so a right inset of 40 and a
    // top inset of 100 both lower its coordinates.
    EXPECT_LT(glm::distance(Named("Settings").ScreenRect().Center(), plain - Vec2(40, 100)), 0.5f);
}

}  // namespace
}  // namespace Quorlin

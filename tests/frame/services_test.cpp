/*
 * Runs the app's shared services through a started app: scene changes, the exit question, music,
 * asset loading, repeated calls and links. Time passes only as a script or a frame moves it on, so
 * the waits are part of what is checked. Several tests hand a service a Trackable as the owner of
 * a callback and then let it die, because a late answer must not reach an owner that has gone.
 */
#include "common/widgets.h"
#include "frame/audio_handler.h"
#include "frame/popups.h"
#include "frame/scene_transition_manager.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using FrameTest = AppTest;

TEST_F(FrameTest, ASceneChangesBehindAnOverlayThatTakesEveryTouchUntilTheReveal) {
    Start();
    Scenes::Register(
        "Next", [](Scene&) { kit::AddRoundButton(Canvas::Create("Canvas"), "Button", Anchors::Fill(), "", kWhite); });
    auto& transition = *SceneTransitionManager::Instance;
    transition.GoToScene("Next", true);
    // The change is still under way at this point: the overlay is up while the old scene remains
    // the current one.
    Script("wait 0.9");
    EXPECT_EQ(Scenes::CurrentName(), "Empty");
    EXPECT_TRUE(transition.m_CirclesPanel->IsActive());

    for (const char* text : {"Loading .", "Loading . .", "Loading . . .", "Loading . . . .", "Loading"}) {
        // Half a second before each look and half after it puts the looks one second apart. The
        // text gains a dot each time and drops back to none after four.
        Script("wait 0.5");
        EXPECT_EQ(transition.m_LoadingText->m_Text, text);
        Script("wait 0.5");
    }
    // The touch has to meet the overlay first, and the black pixel shows that nothing of the new
    // scene comes through.
    EXPECT_EQ(EventSystem::Raycast({540, 400}).front()->m_Name, "UpperPanel");
    EXPECT_EQ(BrightnessNear(Play().Shot(), {540, 400}), 0);

    // An interstitial was asked for, so a second passes before the fade.
    transition.RevealScene();
    Script("wait 1.4");
    // The button is still covered 1.4 s after the reveal and must take a tap at 1.6 s, so a longer
    // fade would break this test.
    EXPECT_TRUE(Player::ObstacleTo(Named("Button")));
    Script("wait 0.2\ntap Button");
    EXPECT_GT(BrightnessNear(Play().Shot(), {540, 400}), 0);
}

TEST_F(FrameTest, OnlyTheFirstChangeToTheHomeScreenIsQuiet) {
    Start();
    Scenes::Register(AppData::Homescreen, [](Scene&) { SceneTransitionManager::Instance->RevealScene(); });
    for (const bool showsCircles : {false, true}) {
        SceneTransitionManager::Instance->GoToScene(AppData::Homescreen, false);
        Script("wait 0.8");
        EXPECT_EQ(SceneTransitionManager::Instance->m_CirclesPanel->IsActive(), showsCircles);
        Script("until Homescreen");
    }
}

TEST_F(FrameTest, TheExitQuestionAnswersOnlyItsLatestLivingAsker) {
    Start();
    std::string answers;
    const auto ask = [&](const Trackable& asker, const std::string& name) {
        Popups::Instance->ShowExitPopup(PopupType::GameExit, asker,
                                        [&, name](bool yes) { answers += name + (yes ? "+" : "-"); });
    };
    Trackable asker;
    ask(asker, "a");
    // The second question replaces the first, so No is answered to b alone and a hears nothing.
    ask(asker, "b");
    Script("wait 0.5\ntap No");
    // The temporary asker dies at the end of this statement, before Yes is tapped, so "gone" must
    // not appear among the answers.
    ask(Trackable(), "gone");
    Script("wait 0.5\ntap Yes");
    // An empty callback has to be accepted as well.
    Popups::Instance->ShowExitPopup(PopupType::AppExit, asker, {});
    Script("wait 0.5\ntap Yes");
    EXPECT_EQ(answers, "b-");
    EXPECT_FALSE(Popups::Instance->m_PopupActive);
    EXPECT_FALSE(Popups::Instance->ExitPopupOn());
}

TEST_F(FrameTest, OnlyOffMutesTheMusicAtTheNextStart) {
    Start();
    for (const auto& [stored, muted] : {std::pair{"OFF", true}, {"ON", false}, {"off", false}}) {
        Preferences::SetString("SoundSwitch", stored);
        // The stored switch is read as the app starts, hence a new start for each value. The
        // comparison minds the case: "off" leaves the music on.
        Start();
        EXPECT_EQ(AudioHandler::Instance->Owner().Get<AudioSource>()->IsMuted(), muted) << stored;
    }
}

TEST_F(FrameTest, LoadsWorkWithoutInitAreHeldForTheSceneAndNeverCallAnOwnerThatHasGone) {
    Start();
    Trackable owner;
    // Weak pointers let the test watch the pictures without keeping them alive itself.
    std::vector<std::weak_ptr<const Picture>> loaded;
    const auto keep = [&](const std::vector<Sprite>& sprites) { loaded.assign(sprites.begin(), sprites.end()); };
    const auto orphan = AddressablesHelper::LoadAssetByAddress(
        Trackable(), "Animal1", [](const Sprite&) { FAIL(); }, false);
    for (const bool byInit : {false, true}) {
        const auto wait = AddressablesHelper::LoadAssetsByLabels(
            owner, {"AnimalSprites", "FoodSprites", "AnimalSprites"}, keep, false);
        // Nothing is delivered within the call; the result comes with the next frame.
        EXPECT_TRUE(wait.keepWaiting());
        Play().Frame();
        EXPECT_FALSE(wait.keepWaiting() || orphan.keepWaiting());
        ASSERT_EQ(loaded.size(), 12u);
        EXPECT_FALSE(loaded[0].expired());
        // The pictures are let go in two ways: by building another scene in the first pass, by
        // Init in the second.
        byInit ? AddressablesHelper::Init({"NoSuchLabel", "FreeSprites"}) : Build([](Scene&) {});
        EXPECT_TRUE(loaded[0].expired());
    }
    EXPECT_TRUE(TookProblem("No resource locations found for NoSuchLabel"));
    // The unknown label is reported, but the locations of the other one are still found.
    EXPECT_EQ(AddressablesHelper::ResourceLocations().size(), 6u);
}

TEST_F(FrameTest, InvokeContinuousRunsOnceMoreThanItsCount) {
    Start();
    int runs = 0;
    ComponentExtensions::InvokeContinuous(
        *AudioHandler::Instance, [&] { ++runs; }, 0.1f, 2);
    // Ten intervals fit into this second, so three runs also show that the calls stop.
    Script("wait 1");
    EXPECT_EQ(runs, 3);
}

TEST_F(FrameTest, OnlyWebStoreAndMailLinksOpenAndTheyAreEncoded) {
    Start();
    Trackable listener;
    std::string opened;
    Links::Get().m_Opening.Subscribe(listener, [&](const std::string& address) { opened = address; });
    const std::vector<std::pair<std::string, std::string>> cases{
        {"mailto:a@example.org?subject=Hi there&body=1\n100%",
         "mailto:a@example.org?subject=Hi%20there&body=1%0A100%25"},
        {"HTTPS://example.org/a%20b`x`", "HTTPS://example.org/a%20b%60x%60"},
        {"file:///etc/passwd", ""},
        {"--help http:", ""},
        {"", ""},
    };
    for (const auto& [address, expected] : cases) {
        EXPECT_EQ(Links::Open(address), !expected.empty());
        // Emptying the text here keeps one case's address from passing for the next one's.
        EXPECT_EQ(std::exchange(opened, ""), expected);
        EXPECT_EQ(TookProblem("is not one that the app opens"), expected.empty());
    }
}

}  // namespace
}  // namespace Quorlin

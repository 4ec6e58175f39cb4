/*
 * Tests the balloon game at two levels. BalloonSplatTest plays the real scene with taps and counts
 * balloons and painted pixels; BalloonKitTest builds single balloons in code and looks at random
 * picks, bursts, attachments and movement. A splash paints some time after its balloon was let
 * out, so the tests let time pass before they count paint.
 */
#include <set>

#include "engine/render/camera.h"
#include "frame/app_data.h"
#include "minigames/balloon_splat/random_from_list_getter.h"
#include "minigames/balloon_splat/round.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

constexpr Vec2 kMiddle{540, 960};

class BalloonSplatTest : public AppTest {
protected:
    BalloonSplatTest() { Play().Open(AppData::BalloonSplat); }
    static int Balloons() { return Named("Balloons").ChildCount(); }
    static auto Painted() {
        return std::ranges::count_if(The<PaintManager>().Coat().Pixels(), [](Rgba pixel) { return pixel.a > 0; });
    }
};

TEST_F(BalloonSplatTest, OnlyATapThatMeetsNothingReleasesABalloon) {
    // None of these may release a balloon: the swatch and the buttons take their own press, and
    // the press at 540 960 comes while the eraser is chosen.
    Script("tap FFF102\ntap Eraser\nstroke 540 960\ntap Stamp");
    EXPECT_EQ(Balloons(), 0);
    Play().Down(0, kMiddle);
    ASSERT_EQ(Balloons(), 1);
    EXPECT_NEAR(Named("Balloon").Position().y, 0.2, 1e-4);
    EXPECT_NEAR(Named("Balloon").m_Scale.x, 1.33, 0.03);
}

TEST_F(BalloonSplatTest, ABalloonThatIsPoppedEarlyLeavesNoPaint) {
    // A balloon can go early by a second tap on it or by Done. Both must also stop the splash that
    // would have followed, hence the wait of a second before the paint is counted.
    for (const bool byHand : {true, false}) {
        Play().TapAt(kMiddle);
        if (byHand) {
            Play().TapAt(Camera::Main().WorldToScreen(Named("Balloon").Position()));
        } else {
            Script("tap Done");
        }
        Play().Wait(0.05f);
        EXPECT_EQ(Balloons(), 0);
        Play().Wait(1);
        EXPECT_EQ(Painted(), 0);
    }
}

TEST_F(BalloonSplatTest, ASplashWhosePictureIsGonePaintsNothing) {
    // The stamp button lets balloons out again while a picture ends, so some splash falls into every frame of the
    // change.
    Script("tap Done\ntap Stamp\nwait 1.6");
    auto& spawner = *StampColoring_BalloonSpawnner::Instance;
    for (int frame = 0; frame < 30; ++frame) {
        spawner.balloonPrefab.Instantiate({0, 50, 0}, spawner.balloonParent.Get());
        Play().Frame();
    }
    Play().Wait(1);
    EXPECT_EQ(Painted(), 0);
}

TEST_F(BalloonSplatTest, DoneCountsOnceAndEveryPictureComesOnceACycle) {
    const auto& game = *StampColoring_PopColoringManager::Instance;
    std::set<std::string> seen;
    for (size_t round = 0; round < game.stampCanvasGOArray.size(); ++round) {
        EXPECT_TRUE(seen.insert(game.currentColorObject->m_Name).second);
        EXPECT_EQ(game.usedStampCanvasGoList.size(), round + 1);
        // The second Done and the tap fall into the change of pictures and must do nothing. Had
        // that Done counted, the used list would have grown by two in the next round.
        Script("tap Done\nwait 1\ntap Done\nstroke 540 960");
        EXPECT_EQ(Balloons(), 0);
        Script("wait 1.1\ntap Done\nwait 2.5");
    }
}

TEST_F(BalloonSplatTest, TwentyTapsColourMostOfAPicture) {
    for (int tap = 0; tap < 20; ++tap) {
        // A grid of four columns and five rows: tap 0 falls at 225, 620 and tap 19, with 19 % 4 =
        // 3 and 19 / 4 = 4, at 855, 1360.
        Play().TapAt({225 + 210 * (tap % 4), 620 + 185 * (tap / 4)});
        Play().Wait(0.3f);
    }
    const auto stamped = Painted();
    // Once filled, the coat shows how many pixels the picture can take at all. The stamped count
    // has to be taken before, as the fill covers it.
    The<PaintManager>().Fill(kWhite);
    EXPECT_GT(stamped, Painted() * 9 / 10);
}

using BalloonKitTest = AppTest;

TEST_F(BalloonKitTest, PicksAvoidWhatWasUsedAndAlwaysEnd) {
    struct Case {
        std::vector<int> used;
        int count;
        bool special;
        int relaxation;
        std::set<int> picks;
        size_t lengthAfter;
    };
    // With 2 and 0 used out of four, 1 or 3 is picked and the list grows to three. With 2, 0 and 1
    // used out of three, the second case starts the list afresh with the pick alone and avoids 1,
    // the last one used.
    const Case cases[] = {
        {{2, 0}, 4, true, 1, {1, 3}, 3},  {{2, 0, 1}, 3, false, 0, {0, 2}, 1},   {{0}, 1, false, 0, {0}, 1},
        {{2, 0, 1}, 3, true, 2, {2}, 3},  {{2, 0, 1}, 3, true, 3, {0, 1, 2}, 4}, {{0, 1, 0}, 2, true, 2, {0, 1}, 3},
        {{1, 0}, 2, true, -1, {0, 1}, 1},
    };
    Start();
    for (const Case& test : cases) {
        std::set<int> picks;
        for (int draw = 0; draw < 50; ++draw) {
            std::vector<int> used = test.used;
            picks.insert(
                RandomFromListGetter::GetRandomNonRepetitiveNumber(used, test.count, test.special, test.relaxation));
            ASSERT_EQ(used.size(), test.lengthAfter);
        }
        EXPECT_EQ(picks, test.picks) << "case " << &test - cases;
    }
}

TEST_F(BalloonKitTest, ABurstOutlivesItsBalloonAndAnActiveAttachmentFalls) {
    Start();
    for (const bool attached : {true, false}) {
        Object& balloon = World::Root().AddChild("Balloon");
        const Handle<Object> gift = balloon.AddChild("Gift");
        auto& tap = balloon.Add<BalloonTapHandler>();
        tap.popEffectPrefab = Template("Burst", [](Object& burst) {
            burst.Add<ParticleColorHandler>()._particleSystems = {burst.Add<ParticleSystem>(ParticleSettings{})};
        });
        tap.SetPopEffectScale(2);
        tap.attachmentGameobject = gift;
        tap.doAttachmentSRLogic = true;
        tap.SetAttachmentGO(attached);
        // The second press hits a balloon that is already burst, so there must still be only one
        // burst.
        for (int press = 0; press < 2; ++press) static_cast<PointerListener&>(tap).OnPointerDown({});

        Play().Wait(2.9f);
        EXPECT_FALSE(World::Find("Balloon"));
        EXPECT_EQ(World::FindComponents<ParticleColorHandler>().size(), 1);
        EXPECT_EQ(Named("Burst").m_Scale, Vec3(2));
        EXPECT_EQ(Named("Burst").Get<ParticleSystem>()->m_Settings.colors.at(0), (Color{0, 0, 1, 1}));
        EXPECT_EQ(gift && gift->Position().y < -10, attached);
        Play().Wait(0.2f);
        EXPECT_FALSE(World::Find("Burst"));
    }
}

TEST_F(BalloonKitTest, ABalloonSwaysOnOneAxisAndTravelsToItsStopOnTheOther) {
    Start();
    Object& balloon = World::Root().AddChild("Balloon", Vec3{3, 0, 0});
    auto& data = balloon.Add<BalloonDataSetter>();
    data.balloonEffectDirection = balloon.Add<BalloonEffectDirection>();
    data.SetBalloonEffectData(true, BalloonDataSO::BalloonEffectType::Horizontal, 8, 0.5f);
    auto& travel = balloon.Add<BalloonMainMovement>();
    data.balloonMainMovement = travel;
    data.SetBalloonMovementData(true, BalloonDataSO::BalloonMoveDirection::Top, 2);
    travel.isStopLogic = travel.isYBased = true;
    travel.stopLocalPosYBased = 4;
    travel.IncreaseSpeedOverTime(0, 1, 99, true, 3);

    Rect range;
    for (int frame = 0; frame < 120; ++frame) {
        Play().Frame();
        range.Include(balloon.Position());
    }
    EXPECT_NEAR(range.min.x, 2.5, 0.01);
    EXPECT_NEAR(range.max.x, 3.5, 0.01);
    // The speed grows from 2 to 2 * 3 = 6. A frame of a sixtieth of a second then moves 0.1, so
    // the balloon may stop up to 0.1 above its mark of 4.
    EXPECT_NEAR(range.max.y, 4.05, 0.06);
    EXPECT_FLOAT_EQ(travel.balloonSpeed, 6);
    // Neither the raise to 6 nor the 5 set here touches the original speed, so 2 comes back.
    data.SetBalloonMoveSpeedOnly(5);
    data.MakeOriginBalloonSpeed();
    EXPECT_EQ(travel.balloonSpeed, 2);
}

}  // namespace
}  // namespace Quorlin

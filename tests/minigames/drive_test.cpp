/*
 * Plays the vehicle drawing scene and the driving level with scripted touches and checks what ends
 * up in the world, in the save file and on the screen. The fixture opens the drawing scene for a
 * vehicle and, for the driving tests, draws a line first, because Drive stays blocked while the
 * body is bare. Each drawn line is a child of the body object. The vehicle type and the saved line
 * places are static in the handler and outlive a scene, so tests set or trim them directly.
 */
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "frame/app_data.h"
#include "minigames/drive/course.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using Handler = CarDesignSceneHandler;

class DriveTest : public AppTest {
protected:
    void OpenDesign(const std::string& vehicle = "Car") {
        Play();
        Handler::vehicleType = vehicle;
        Play().Open(AppData::CarDesign);
    }
    /// With a scribble that reaches beyond the body on every side.
    void OpenLevel(const std::string& vehicle = "Car") {
        OpenDesign(vehicle);
        Script(
            "stroke 540 960 135 790 945 790 945 980 400 1230 135 1080 20 400 540 960\ntap Drive\nuntil "
            "DrawAndDriveLevelScreen");
    }
    void Press(int finger, const char* pedal) { Play().Down(finger, Player::ScreenPositionOf(Named(pedal))); }
    void Jump() {
        Press(1, "Jump");
        Play().Up(1);
    }
    static Object& Body() { return Named("CarBody"); }
    static int PointsOf(int line) { return Body().Child(line).Get<LineRenderer>()->PointCount(); }
    static Path File() { return Handler::LineFileOf("Car 1"); }
};

TEST_F(DriveTest, LinesStayOnTheBodyAndSkipTinyMoves) {
    OpenDesign();
    EXPECT_TRUE(Player::ObstacleTo(Named("Drive")));
    Script("stroke 540 1500 540 960");
    EXPECT_EQ(Body().ChildCount(), 0);

    // 0.1 units are 19.2 pixels.
    Script("stroke 540 960 559 960 560 960 560 1500 600 1000");
    // 559 is 19 pixels from the start, too near to add a point, while 560 is 20 away and does.
    // That leaves four of the five positions, the one off the body at y 1500 included.
    EXPECT_EQ(PointsOf(0), 4);
    EXPECT_FALSE(Player::ObstacleTo(Named("Drive")));

    // A stroke that begins off the body starts no line; its position on the body joins the line
    // already there, 4 + 1 = 5.
    Script("stroke 540 1500 400 960");
    EXPECT_EQ(Body().ChildCount(), 1);
    EXPECT_EQ(PointsOf(0), 5);
}

TEST_F(DriveTest, ZoomModeAndPressesOnControlsDrawNothingAndSavingUndoesTheZoom) {
    OpenDesign();
    Script("stroke 500 960 600 960\ntap Zoom");
    EXPECT_TRUE(Input::IsMultiTouch());
    Input::Get().ReportScroll(10, {540, 960});
    Script("stroke 540 1000 540 700 540 440\ntap Zoom");
    // The tap on BrushTool proves nothing unless the zoomed body really lies behind that button,
    // so this is checked first.
    ASSERT_TRUE(Body().Get<PolygonCollider2D>()->Contains(
        Camera::Main().ScreenToWorld(Player::ScreenPositionOf(Named("BrushTool")))));
    Script("tap BrushTool");
    EXPECT_FALSE(Input::IsMultiTouch());
    EXPECT_EQ(Body().ChildCount(), 1);

    Script("tap Drive");
    EXPECT_EQ(Camera::Main().Owner().Position(), Handler::kCameraHome);
}

TEST_F(DriveTest, RemovingTheLastLineDeletesTheFile) {
    for (const char* removal : {"tap Undo\ntap Undo", "tap Reset"}) {
        OpenDesign();
        // Driving and coming back makes the removal work on lines that were saved. The second
        // round also relies on the first having left none, or it would find more than two.
        Script(
            "stroke 500 960 600 960\nstroke 500 900 600 900\ntap Drive\nuntil DrawAndDriveLevelScreen\nopen CarDesign");
        ASSERT_EQ(Body().ChildCount(), 2);
        Script(removal);
        EXPECT_EQ(Body().ChildCount(), 0);
        EXPECT_FALSE(Files::Exists(File()));
        EXPECT_TRUE(Player::ObstacleTo(Named("Drive")));
    }
}

TEST_F(DriveTest, ADamagedFileIsSetAsideAndTheBodyOpensEmpty) {
    Play();
    WriteFile(File(), R"({"lines":[)");
    OpenDesign();
    EXPECT_TRUE(TookProblem("damaged"));
    EXPECT_EQ(Body().ChildCount(), 0);
    EXPECT_TRUE(Files::Exists(File().string() + ".damaged"));
}

TEST_F(DriveTest, ALineBesideTheBodyIsDamageAndTheCarDrivesWithout) {
    OpenDesign();
    Script("stroke 500 960 600 960\ntap Back\nwait 1");
    const std::string drawn = *Files::Read(File());
    std::string beside;
    // The 20,000 points run from x -2 to 1.99 with y switching between 3 and 4; i = 401 gives x
    // -1.99 and y 4.
    for (int i = 0; i < 20'000; ++i)
        beside += fmt::format(R"({{"x":{},"y":{},"z":0}},)", i % 400 / 100.0 - 2, 3 + i % 2);
    beside.pop_back();
    // 13 is the length of the search text, so the new points go in directly after the bracket of
    // the first array.
    const size_t points = drawn.find(R"("positions":[)") + 13;
    WriteFile(File(), drawn.substr(0, points) + beside + "," + drawn.substr(points));
    Handler::savedLinePos.clear();
    OpenDesign();
    Script("tap Drive\nuntil DrawAndDriveLevelScreen");
    EXPECT_TRUE(TookProblem("a line lies beside the body"));
    EXPECT_EQ(Body().ChildCount(), 0);
    EXPECT_TRUE(Files::Exists(File().string() + ".damaged"));
}

TEST_F(DriveTest, ALineWithoutASavedPlaceKeepsItsOwn) {
    OpenDesign();
    Script("stroke 500 960 600 960\nstroke 500 900 600 900\ntap Drive");
    // The tap has begun the drive but the level is not open yet, so dropping the last place now
    // leaves the second line without one.
    Handler::savedLinePos.pop_back();
    Play().Until(AppData::DrawAndDriveLevelScreen);
    EXPECT_EQ(Body().Child(0).LocalPosition(), Vec3(0, -1, 0));
    EXPECT_NEAR(Body().Child(1).Position().x, 0, 0.1);
}

TEST_F(DriveTest, PedalsDriveWhileHeldAndTheVehicleStaysInView) {
    OpenLevel();
    const Object& player = Named("Player");
    Press(0, "Forward");
    Play().Wait(3);
    Play().Cancel(0);
    Play().Wait(0.5f);
    const float stop = player.Position().x;
    // Three seconds at 8 units a second from the start. The touch was cancelled, not lifted, and
    // that must release the pedal too.
    EXPECT_NEAR(stop, course::kStartX + 3 * 8, 1.5);
    Play().Wait(3);
    EXPECT_NEAR(player.Position().x, stop, 0.05) << "it rolls down the hill";

    Press(0, "Reverse");
    Play().Wait(6);
    EXPECT_EQ(player.m_Scale, Vec3(-3, 3, 3));
    EXPECT_FALSE(The<CameraFollow>().IsEnabled());
    EXPECT_GT(Player::ScreenPositionOf(player).x, 200);
    Play().Up(0);

    Named("Player").SetPosition(Vec2{-95, 2});
    Play().Wait(0.1f);
    EXPECT_NEAR(player.Position().x, -86, 0.01);
    EXPECT_EQ(player.m_Scale, Vec3(3));
}

TEST_F(DriveTest, TwoJumpsBetweenLandings) {
    OpenLevel();
    for (int round = 0; round < 2; ++round) {
        // Each press is judged against the speed just before it, since the vehicle may be rising
        // or falling. The third finds no jump left, and the second round shows that landing gives
        // both back.
        for (const bool lifts : {true, true, false}) {
            const float before = The<Rigidbody2D>().m_Velocity.y;
            Jump();
            EXPECT_EQ(The<Rigidbody2D>().m_Velocity.y > before + 5, lifts);
            Play().Wait(0.3f);
        }
        Play().Wait(3);
    }
}

TEST_F(DriveTest, ACoinCountsOnceAndASplatBurstsOnce) {
    OpenLevel();
    const Vec2 middle = Named("Player").Position();
    Object& splat = Named("RoadObstacleSplat");
    Named("Coin").SetPosition(middle + Vec2{1, -0.7f});
    splat.SetPosition(middle);
    Play().Wait(0.1f);
    EXPECT_EQ(The<CollectibleScript>().CollectibleValue->m_Text, "1");
    EXPECT_TRUE(splat.Get<SpriteRenderer>()->m_Sprite->Name().starts_with("Ink"));
    EXPECT_EQ(splat.m_Scale, SplatScript::kBurstScale);
    EXPECT_FALSE(splat.Get<Collider2D>()->IsEnabled());
}

TEST_F(DriveTest, AVehicleThatComesDownOnAnObstacleWithNoJumpLeftGetsOffIt) {
    OpenLevel();
    Object& player = Named("Player");
    const float obstacle = Named("Block").Position().x;
    for (int place = -12; place <= 12; ++place) {
        // Both jumps are spent before the vehicle is put in the air, over places from 2.4 units
        // before the obstacle to 2.4 beyond. Zero velocity then lets it drop straight down.
        Jump();
        Jump();
        player.SetPosition(Vec2{obstacle + 0.2f * static_cast<float>(place), 4});
        The<Rigidbody2D>().m_Velocity = {0, 0};
        Play().Wait(1);
        Press(0, "Forward");
        Play().Wait(1);
        Jump();
        Play().Wait(1.5f);
        Play().Up(0);
        EXPECT_GT(player.Position().x, obstacle + 3) << place;
    }
}

TEST_F(DriveTest, ForwardWithAJumpNowAndThenAlwaysReachesTheFinish) {
    const std::pair<const char*, float> drivers[] = {
        {"Car", 0.05f}, {"Bike", 0.7f}, {"Car", 1.9f}, {"Bike", 3.1f}, {"Car", 6}};
    for (const auto& [vehicle, secondsBetweenJumps] : drivers) {
        SCOPED_TRACE(fmt::format("{} {}", vehicle, secondsBetweenJumps));
        Start();
        OpenLevel(vehicle);
        const Object& player = Named("Player");
        const double start = Time::Now();
        Press(0, "Forward");
        while (!The<PlayerScript>().LevelComplete->IsActive()) {
            // These checks must end the test when they fail, as a stuck vehicle would keep the
            // loop running for ever.
            ASSERT_LT(Time::Now() - start, 75) << "stuck at " << player.Position().x;
            ASSERT_GT(player.Position().y, course::RoadHeight(player.Position().x));
            // An upward part above 0.9 allows a tilt of about 25 degrees.
            ASSERT_GT((player.m_Rotation * Vec3(0, 1, 0)).y, 0.9);
            Jump();
            Play().Wait(secondsBetweenJumps);
        }
        EXPECT_GT(Time::Now() - start, 30);
        EXPECT_NEAR(player.Position().x, course::kFinishX, 1.5);
    }
}

}  // namespace
}  // namespace Quorlin

/*
 * Runs short physics scenes and checks where bodies end up and which contacts are reported.
 * ContactLog writes each enter and exit into one string, so a single comparison proves both the
 * events and their order. Positions are read after Play().Wait or single frames, which move the
 * simulation on.
 */
#include "engine/physics/physics.h"

#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

struct ContactLog : Component, ContactListener {
    void OnCollisionEnter(Collider2D& other) override { text += "hit " + other.Owner().m_Name + ";"; }
    void OnCollisionExit(Collider2D& other) override { text += "off " + other.Owner().m_Name + ";"; }
    void OnTriggerEnter(Collider2D& other) override { text += "in " + other.Owner().m_Name + ";"; }
    void OnTriggerExit(Collider2D& other) override { text += "out " + other.Owner().m_Name + ";"; }
    std::string text;
};

class PhysicsTest : public AppTest {
protected:
    PhysicsTest() { Start(); }
    static Object& Place(std::string name, Vec2 position) {
        return World::Root().AddChild(std::move(name), Vec3(position, 0));
    }
};

TEST_F(PhysicsTest, ABodyFallsThroughATriggerLandsAndJumps) {
    // The doubled middle point makes an edge of no length right where the ball lands.
    Place("ground", {0, 0}).Add<EdgeCollider2D>(std::vector<Vec2>{{-5, 0}, {0, 0}, {0, 0}, {5, 0}});
    Place("ring", {0, 5}).Add<BoxCollider2D>().m_IsTrigger = true;
    Object& ball = Place("ball", {0, 8});
    ball.m_Scale = Vec3(2);
    // Radius 0.5 at scale 2 gives 1, so the ball rests with its centre at y = 1.
    ball.AddChild("shape").Add<CircleCollider2D>(0.5f);
    auto& body = ball.Add<Rigidbody2D>();
    const auto& log = ball.Add<ContactLog>();
    Play().Wait(3);
    EXPECT_NEAR(ball.Position().y, 1, 0.03);
    EXPECT_EQ(log.text, "in ring;out ring;hit ground;");

    // Mirroring makes its shape anew, which must not count as a new contact.
    ball.m_Scale.x = -2;
    Play().Wait(0.1f);
    body.AddImpulse({0, 4});
    Play().Wait(0.4f);
    // Fits a launch speed of 4 after 0.4 s: 1 + 4 * 0.4 - 9.81 * 0.16 / 2 = 1.82.
    EXPECT_NEAR(ball.Position().y, 1.8, 0.1);
    EXPECT_EQ(log.text, "in ring;out ring;hit ground;off ground;");
}

TEST_F(PhysicsTest, AKinematicTriggerMeetsCollidersThatAreMovedByHand) {
    Object& selector = Place("selector", {0, 0});
    auto& trigger = selector.Add<BoxCollider2D>();
    trigger.m_IsTrigger = true;
    selector.Add<Rigidbody2D>().m_IsKinematic = true;
    const auto& log = selector.Add<ContactLog>();
    Object& column = Place("column", {0, 0});
    const auto& red = column.AddChild("red", Vec3{0, 0, 0}).Add<CircleCollider2D>();
    auto& blue = column.AddChild("blue", Vec3{0, 3, 0}).Add<CircleCollider2D>();
    Play().Wait(0.1f);
    EXPECT_TRUE(Physics::AreTouching(red, trigger));
    EXPECT_FALSE(Physics::AreTouching(blue, trigger));

    // Red leaves for y = -3 and blue arrives at 0; the log expects the exit first.
    column.SetPosition(Vec2{0, -3});
    Play().Wait(0.1f);
    blue.SetEnabled(false);
    Play().Wait(0.1f);
    selector.SetPosition(Vec2{0, -3});
    Play().Wait(0.1f);
    // Destroying the column while red is touched adds no "out red" to the expected log.
    column.Destroy();
    Play().Wait(0.1f);
    EXPECT_EQ(log.text, "in red;out red;in blue;out blue;in red;");
    EXPECT_EQ(selector.Position(), Vec3(0, -3, 0));
}

TEST_F(PhysicsTest, ABodyMovesEvenlyAlthoughStepsAreRarerThanFrames) {
    Object& puck = Place("puck", {0, 0});
    auto& body = puck.Add<Rigidbody2D>();
    body.m_Velocity = {6, 0};
    Play().Wait(0.1f);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = puck.Position().x;
        Play().Frame();
        // Speed 6 over a frame of 1/60 s is 0.1, whether or not a physics step fell into that
        // frame.
        EXPECT_NEAR(puck.Position().x - before, 0.1, 1e-3);
    }
}

}  // namespace
}  // namespace Quorlin

/*
 * Drives the drawing activities through simulated touches and checks the strokes, effects and
 * pixels that result. The line scenes are judged by the children of "LineStore", the particle
 * brush by the children of "Effects", and the spirograph by the points under "AllLines". Gestures
 * are given in screen pixels, while objects live in world units, so OnScreen converts before the
 * two are compared. Several tests loop over scenes or grips and open or reset the scene for each
 * round.
 */
#include "activities/free_line/line_draw.h"
#include "activities/grid_multi_draw/game_manager.h"
#include "activities/grid_multi_draw/screen_division.h"
#include "activities/particle_brush/particle_brush_manager.h"
#include "activities/spirograph/innergear.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

class PatternsTest : public AppTest {
protected:
    // World positions are compared on the screen, where the tolerance of the tests is half a
    // pixel.
    static Vec2 OnScreen(Vec3 world) { return Camera::Main().WorldToScreen(world); }
    static Stroke& StrokeAt(int index) { return *Named("LineStore").Child(index).Get<Stroke>(); }

    /// Takes the gear round the ring, three degrees a frame, and leaves the finger down.
    void TurnGear(int degrees) {
        // Both points are read before the press, because the gear moves as it is dragged. Each
        // angle is then measured from the same start, so no error builds up over many turns.
        const Vec2 center = OnScreen(Named("OuterGear").Position()), start = OnScreen(Named("InnerGear").Position());
        Play().Down(0, start);
        for (int angle = 3; angle <= degrees; angle += 3)
            Play().Move(0, Rotated(start, static_cast<float>(angle), center));
    }
};

TEST_F(PatternsTest, TheDrawingOutlastsTheExitQuestionWhichTakesNoStrokes) {
    for (const char* scene : {"Linescene", "WiggelLine", "GridMultiDraw"}) {
        Play().Open(scene);
        Script("stroke 200 1200 300 1300 400 1250\ntap Back\nwait 0.6");
        const int strokes = Named("LineStore").ChildCount();
        EXPECT_GT(strokes, 0) << scene;
        // Drawn while the exit question is open, so the number of strokes must be the same after
        // "No".
        Script("stroke 100 500 200 550\ntap No");
        EXPECT_EQ(Named("LineStore").ChildCount(), strokes) << scene;

        Script("down 0 200 1200\nmove 0 250 1250");
        // Takes the stroke away in the middle of the gesture. The moves and the release that
        // follow must cope with the missing line and must not start a new one.
        Named("LineStore").DestroyChildren();
        Script("move 0 300 1300\nmove 0 350 1300\nup 0");
        EXPECT_EQ(Named("LineStore").ChildCount(), 0) << scene;
    }
}

TEST_F(PatternsTest, DotsAndWavesDoNotDependOnTheFingersSpeed) {
    for (const char* scene : {"Linescene", "WiggelLine"}) {
        // Draws the same line from x = 200 to 800 in steps of the given width: 10 gives sixty
        // moves, 300 gives just two, to 500 and 800.
        const auto draw = [&](int step) {
            Play().Open(scene);
            Script("tap _3BFF02\ntap Reset\ndown 0 200 960");
            for (int x = 200 + step; x <= 800; x += step) Play().Move(0, {x, 960});
            Play().Up(0);
            EXPECT_EQ(StrokeAt(0).LineColor(), Color::Hex(0x3bff02));
            return Play().Shot();
        };
        const Bitmap slow = draw(10);
        EXPECT_LT(Difference(slow, draw(300)), 16) << scene;
        int darkest = 255;
        // Looks along the middle of the line for a gap. A plain line would be bright at all the
        // sampled points, so at least one must be dark.
        for (int x = 400; x < 500; x += 2) darkest = std::min(darkest, BrightnessNear(slow, {x, 960}, 0));
        EXPECT_LT(darkest, 128) << scene << " is a plain line";
    }
}

TEST_F(PatternsTest, AGestureInAnyCellIsDrawnInAllFourUntilItLeavesItsCell) {
    Script("open GridMultiDraw\ntap ColorBG");
    // Lower left corners of the four cells, each 540 wide and 810 high.
    for (const Vec2 corner : {Vec2{0, 810}, Vec2{540, 810}, Vec2{0, 0}, Vec2{540, 0}}) {
        const Vec2 inNeighbour{corner.x > 0 ? 300 : 800, corner.y + 400};
        // Starts 5 pixels from the cell's left edge and must leave no stroke: all 12 counted below
        // belong to the next gesture.
        Play().DrawStroke({corner + Vec2{5, 400}, corner + Vec2{100, 400}});
        // Leaves the cell at its third point and comes back at its fourth. The strokes must end at
        // the second, corner + (370, 405), and not pick up again on return.
        Play().DrawStroke({corner + Vec2{300, 400}, corner + Vec2{370, 405}, inNeighbour, corner + Vec2{100, 100}});
        ASSERT_EQ(Named("LineStore").ChildCount(), 12);

        // Dotted, physics, the first and the fifth trail, the line and its mirror image.
        const std::pair<int, Vec2> ends[] = {{0, {370, 1215}}, {1, {910, 1215}}, {2, {370, 405}},
                                             {6, {270, 505}},  {10, {910, 405}}, {11, {710, 405}}};
        // The gesture ends at (370, 405) within its cell, so the upper right cell expects (540 +
        // 370, 810 + 405) = (910, 1215). The mirror image ends at 1080 - 370 = 710.
        for (const auto& [index, end] : ends) {
            EXPECT_LT(glm::distance(OnScreen(StrokeAt(index).Points().back()), end), 0.5f) << index;
        }
        EXPECT_TRUE(StrokeAt(1).Owner().Get<BoxCollider2D>());
        EXPECT_EQ(StrokeAt(0).LineColor(), The<GameManager>().setLineColor[5]);

        Script("tap Reset");
        // Reset also takes "Save" away, so the background is picked again for the next corner.
        EXPECT_FALSE(World::Find("Save"));
        Script("tap ColorBG");
    }
    EXPECT_EQ(DrawPosition::DrawLine(ScreenDivision::screenSection[0][1].min), 1);
}

TEST_F(PatternsTest, TheBrushSpraysThePlateUnderTheLensTenTimesASecond) {
    Play().Open("Trail");
    const auto& effects = The<ParticlBrushManager>()._particleEffects;
    for (const int plate : {0, 9, 3}) {
        Script(fmt::format("tap Reset\ntap {}\nwait 0.8\ndown 0 500 900\nwait 0.95\nup 0", plate));
        // At ten sprays a second, 0.95 seconds bring nine or ten, hence 9.5 with a tolerance of
        // 0.5.
        EXPECT_NEAR(Named("Effects").ChildCount(), 9.5, 0.5);
        EXPECT_EQ(Named("Effects").Child(0).m_Name, effects[plate].Name());
    }
    // The spray must still be visible long after the finger has gone.
    Script("wait 20");
    EXPECT_GT(BrightnessNear(Play().Shot(), {500, 900}, 40), 200);
}

TEST_F(PatternsTest, ALongSprayKeepsOnlyTheNewestEffectsMovingAndResetTakesAll) {
    Play().Open("Trail");
    Script("down 0 500 900\nwait 40");
    // Counts the particle systems that still last, over all effects, since one effect may hold
    // several.
    const auto moving = [] {
        int count = 0;
        for (const auto& effect : Named("Effects").Children()) {
            for (const ParticleSystem* sparkles : effect->GetAll<ParticleSystem>()) count += sparkles->IsLasting();
        }
        return count;
    };
    // Forty seconds at ten a second bring about 400 sprays, well past the limit of 300.
    EXPECT_EQ(moving(), 300);
    // What is over the limit is no longer moving, yet stays in the picture under this first child.
    EXPECT_EQ(Named("Effects").Child(0).m_Name, "Settled");
    const Bitmap sprayed = Play().Shot();
    Script("wait 20\nup 0\nwait 2");
    EXPECT_EQ(moving(), 300);
    EXPECT_GT(BrightnessNear(Play().Shot(), {500, 900}, 40), 200);

    Script("tap Reset\nwait 0.1");
    EXPECT_EQ(Named("Effects").ChildCount(), 0);
    EXPECT_GT(Difference(sprayed, Play().Shot()), 50);
}

TEST_F(PatternsTest, ThreeTurnsOfTheGearCloseASmoothFlower) {
    Play().Open("Spirograph");
    TurnGear(3 * 360 + 30);
    const auto points = Named("AllLines").GetInChildren<LineRenderer>()->Points();
    ASSERT_GT(points.size(), 365u);
    // One step is three degrees, so three turns are 360 steps and point 364 falls on point 4.
    // Point 124 is just one turn further on and must lie elsewhere. The extra 30 degrees supply
    // the points beyond the third turn.
    EXPECT_LT(glm::distance(points[4], points[364]), 0.05f);
    EXPECT_GT(glm::distance(points[4], points[124]), 1);
}

TEST_F(PatternsTest, TheGearCopesWithTheCentreAndWithLosingItsLine) {
    Play().Open("Spirograph");
    auto& gear = The<Innergear>();
    TurnGear(30);
    // Removes the line while the finger is still down; the next move must not bring it back.
    gear.Undo();
    Script("move 0 720 1220\nup 0");
    EXPECT_EQ(Named("AllLines").ChildCount(), 0);

    gear.innerRadiusSlider->SetValue(2.5f);
    gear.outerRadiusSlider->SetValue(2.5f);
    Named("OuterGear").SetPosition(Vec2(Camera::Main().ScreenToWorld({540, 1000})));
    // The third point is exactly the ring's centre, where the finger has no direction from it. The
    // gear's position must stay finite all the same.
    Script("wait 0.1\nstroke 600 1050 580 1020 540 1000 500 1020");
    EXPECT_EQ(Named("AllLines").ChildCount(), 1);
    EXPECT_TRUE(std::isfinite(gear.pobject->Position().x));
}

TEST_F(PatternsTest, TheRingMovesOnlyByItsRim) {
    Play().Open("Spirograph");
    const Vec2 center = OnScreen(Named("OuterGear").Position()), pull{40, 30};
    // A grip 200 pixels from the centre is inside the ring and moves nothing; one at 390 is on the
    // rim and carries the ring along.
    for (const auto& [grip, moved] : {std::pair{Vec2{-200, 0}, Vec2(0)}, {{-390, 0}, pull}}) {
        Play().DrawStroke({center + grip, center + grip + pull});
        EXPECT_LT(glm::distance(OnScreen(Named("OuterGear").Position()), center + moved), 0.5f);
    }
}

TEST_F(PatternsTest, TheRingCannotBeDraggedOutOfReach) {
    const Vec2 grip{0, 390}, lastFree{540, 700};
    for (const Vec2 beyond : {Vec2{540, 60}, Vec2{-900, 700}}) {
        Play().Open("Spirograph");
        const Vec2 center = OnScreen(Named("OuterGear").Position());
        Play().DrawStroke({center + grip, lastFree, beyond});
        // Takes hold where the rim was last within reach and drags it back. This finds the ring
        // only if it stopped there and did not follow the finger beyond.
        Play().DrawStroke({lastFree, center + grip});
        EXPECT_LT(glm::distance(OnScreen(Named("OuterGear").Position()), center), 0.5f) << beyond.x;
    }
}

}  // namespace
}  // namespace Quorlin

/*
 * Plays two of the games from the category screen as a child would: decorating a vehicle and
 * driving it, and splashing paint on a picture. Scripts and simulated fingers give the input, and
 * the checks read the live components, the coat of paint or the pixels of a screenshot. Since the
 * steps of a test build on each other, a drawing made early is looked for again in the level, on
 * the tile and after a new start.
 */
#include "engine/paint/paint_manager.h"
#include "frame/app_data.h"
#include "frame/brushes.h"
#include "minigames/drive/level.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

// This fits the shade that the brush _3AA600 leaves on the picture, not the digits of its name: A6
// is 166 and would miss the limit of 200.
bool IsGreen(Rgba pixel) { return pixel.a > 200 && pixel.g > 200 && pixel.r < 70 && pixel.b < 70; }

auto GreenPixels(const Bitmap& picture) { return std::ranges::count_if(picture.Pixels(), IsGreen); }

class GamesJourney : public AppTest {
protected:
    GamesJourney() { Play().Open(AppData::CategorySelectionScreen); }
};

TEST_F(GamesJourney, DecorateAndDriveACarAndABike) {
    Script("tap DrawAndDrive\nuntil DrawAndDriveSelectionScreen");
    for (const auto& [slot, body] : {std::pair{"Car 1", "CarBody"}, std::pair{"Car 2", "BikeBody"}}) {
        SCOPED_TRACE(slot);
        Play().Tap(slot);
        Script("until CarDesign\ntap _3AA600\ntap BrushTool\nstroke 900 119\nstroke 440 960 540 960 640 960");
        Script("tap Drive\nuntil DrawAndDriveLevelScreen");
        // The one stroke drawn in the design screen has to arrive in the level as the body's only
        // child.
        EXPECT_EQ(Named(body).ChildCount(), 1);

        // Finger 0 holds the pedal until the level ends, so the jumps below need a second finger.
        Play().Down(0, Player::ScreenPositionOf(Named("Forward")));
        Play().Wait(1);
        // The stroke ran through the middle of the design screen, and so its green is looked for
        // at the middle of the body.
        const Rgba onBody = PixelAt(Play().Shot(), Camera::Main().WorldToScreen(Named(body).Position()));
        EXPECT_GT(onBody.g, 200) << "the drawing did not come along";
        const auto& player = The<PlayerScript>();
        // The limit of 30 jumps keeps a car that is stuck from holding up the run for ever; the
        // check after the loop then fails.
        for (int jump = 0; jump < 30 && !player.LevelComplete->IsActive(); ++jump) {
            Script("down 1 155 200\nup 1\nwait 2");
        }
        Play().Up(0);
        ASSERT_TRUE(World::Find("LevelComplete"));
        // A collected thing is switched off but stays among the road's children, so it can be
        // counted and compared with the number on the display.
        const auto taken = std::ranges::count_if(Named("road").Children(), [](const auto& thing) {
            return thing->m_Tag == CollectibleScript::kTag && !thing->IsActive();
        });
        EXPECT_GT(taken, 10);
        EXPECT_EQ(player.CollectibleValue->m_Text, std::to_string(taken));

        Script("wait 0.5\ntap Replay\nuntil DrawAndDriveLevelScreen");
        // Replay must start the count again and yet keep the drawing on the body.
        EXPECT_EQ(The<CollectibleScript>().CollectibleValue->m_Text, "0");
        EXPECT_EQ(Named(body).ChildCount(), 1);
        Script("tap Back\nuntil DrawAndDriveSelectionScreen");
        // Several fingers are for the level alone, and leaving it has to turn them off again.
        EXPECT_FALSE(Input::IsMultiTouch());
        bool shown = false;
        Named(slot).Walk([&](Object& part) {
            const auto* image = part.Get<Image>();
            // More than 500 green pixels in one active image of the tile stand for the drawing.
            shown |= image && image->m_Sprite && part.IsActive() && GreenPixels(image->m_Sprite->Pixels()) > 500;
        });
        EXPECT_TRUE(shown) << "the tile lacks the thumbnail";
    }

    // Back saves too, and each slot keeps its own drawing from run to run.
    Script("tap Car 1\nuntil CarDesign\nstroke 440 900 640 900\ntap Back\nuntil DrawAndDriveSelectionScreen");
    Start().Open(AppData::DrawAndDriveSelectionScreen);
    Script("tap Car 1\nuntil CarDesign");
    // One stroke is from the first visit and one from the second; the bike drawn in between must
    // not have touched this slot.
    EXPECT_EQ(Named("CarBody").ChildCount(), 2);
}

TEST_F(GamesJourney, EachPedalDrivesWhileItIsHeldWhateverTheOtherFingerDoes) {
    Script("tap DrawAndDrive\nuntil DrawAndDriveSelectionScreen\ntap Car 1\nuntil CarDesign\nstroke 440 960 640 960");
    Script("tap Drive\nuntil DrawAndDriveLevelScreen");
    const auto coins = [] { return The<CollectibleScript>().collectibleNum; };
    const auto pedal = [](const char* name) { return Player::ScreenPositionOf(Named(name)); };
    const Rigidbody2D& car = *Named("Player").Get<Rigidbody2D>();

    Play().Down(0, pedal("Forward"));
    Play().Wait(2);
    Play().Down(1, pedal("Reverse"));
    Play().Wait(0.3f);
    EXPECT_LT(car.m_Velocity.x, 0) << "the pedal pressed last drives";
    // Finger 0 has been down all along, so Forward must take over again without a new press.
    Play().Up(1);
    const int before = coins();
    Play().Wait(3);
    EXPECT_GT(car.m_Velocity.x, 0);
    EXPECT_GT(coins(), before) << "releasing Reverse stopped the car";

    // The other way round: the first finger lifts and the second pedal goes on driving.
    Play().Down(1, pedal("Reverse"));
    Play().Up(0);
    Play().Wait(0.3f);
    EXPECT_LT(car.m_Velocity.x, 0);
    Play().Up(1);
    Play().Wait(0.1f);
    // With both pedals released the car has to stand still within a tenth of a second.
    EXPECT_NEAR(car.m_Velocity.x, 0, 1e-3);
}

TEST_F(GamesJourney, QuickTapsPaintAsMuchAsSlowOnes) {
    Script("tap BalloonSplat\nuntil BalloonSplat\ntap _3AA600");
    const Bitmap& coat = The<PaintManager>().Coat();
    const auto painted = [&](float secondsApart) {
        Script("tap Reset\nwait 0.5");
        // Each tap lands up to 160 px from the last, by the balloon that it sent up.
        for (const Vec2 finger : {Vec2{540, 1000}, Vec2{620, 1000}, Vec2{580, 1070}, Vec2{500, 1060}, Vec2{480, 980}}) {
            Play().TapAt(finger);
            // The tap's own two frames are taken off, so that taps really begin secondsApart after
            // each other: 0.12 s leaves a wait of about 0.087 s.
            Play().Wait(secondsApart - 2 * Player::kFrameSeconds);
        }
        // The last balloons need this time to burst before the paint is counted.
        Play().Wait(1.5f);
        return std::ranges::count_if(coat.Pixels(), [](Rgba pixel) { return pixel.a > 0; });
    };
    const auto slow = painted(0.6f);
    const auto quick = painted(0.12f);
    RecordProperty("painted_slow", std::to_string(slow));
    RecordProperty("painted_quick", std::to_string(quick));
    EXPECT_GT(slow, 5000);
    // Quick taps may lose less than a fifth: if the slow ones paint 6000 pixels, the quick ones
    // need more than 4800.
    EXPECT_GT(quick, slow * 4 / 5) << "slow " << slow << ", quick " << quick;
}

TEST_F(GamesJourney, StampEraseClearAndFinishAPicture) {
    Script("tap BalloonSplat\nuntil BalloonSplat\ntap _3AA600");
    // The screen has green of its own, which is taken off the count after the stamp.
    const Bitmap bare = Play().Shot();
    Script("stroke 540 960\nwait 1.5");
    EXPECT_TRUE(IsGreen(The<PaintManager>().Coat().At(400, 470)));
    const auto stamped = GreenPixels(Play().Shot()) - GreenPixels(bare);
    EXPECT_GT(stamped, 5000);

    // All round the picture's edge, where much of each stamp misses it.
    for (int angle = 0; angle < 360; angle += 30) {
        Play().TapAt(Vec2{540, 1000} + 430.0f * Direction(static_cast<float>(angle)));
        Play().Wait(0.3f);
    }
    const Bitmap& coat = The<PaintManager>().Coat();
    const Bitmap& shape = The<PaintManager>().Owner().Get<SpriteRenderer>()->m_Sprite->Pixels();
    // The picture's own alpha is the mask: no pixel of paint may be more opaque than the picture
    // beneath it.
    EXPECT_TRUE(
        std::ranges::equal(coat.Pixels(), shape.Pixels(), [](Rgba paint, Rgba mask) { return paint.a <= mask.a; }));

    Script("tap Eraser\nstroke 200 960 900 960");
    EXPECT_EQ(coat.At(400, 470).a, 0);
    EXPECT_GT(GreenPixels(coat), 0);
    Script("tap Reset");
    EXPECT_EQ(GreenPixels(coat), 0);

    // The handle turns empty when its object is destroyed, which shows that Done brought in a new
    // picture. The references coat and shape belong to the old one and must not be used beyond
    // this point.
    const Handle<Object> first = The<PaintManager>().Owner();
    Script("tap Done\nwait 2.5\nstroke 540 960\nwait 0.5");
    EXPECT_FALSE(first);
    // No colour was tapped since Done, so the new picture has to start with this brush, and its
    // swatch has to carry the ring.
    EXPECT_EQ(The<PaintManager>().Coat().At(400, 470), FindPlainColor("_02FFE0")->Shown().ToRgba());
    EXPECT_TRUE(Named("_02FFE0").FindChild("Ring"));

    Script("tap Save\nwait 1\ntap Allow\nwait 3");
    EXPECT_EQ(FilesIn(GalleryFolder()).size(), 1);
    Script("wait 5\ntap Back\nwait 0.6\ntap Yes\nuntil CategorySelectionScreen");
}

}  // namespace
}  // namespace Quorlin

/*
 * Plays the two scenes in which a stroke is repeated round a middle, the mandala and the spinning
 * disc, and the spiral page that turns like the disc. Most positions are given in world units and
 * turned into screen points for the simulated finger; the results are read from screenshots, the
 * undo history or the objects. WheelManager::rotSpeed is shared by these scenes and outlasts a
 * change of scene, so a test that needs fixed positions sets it to zero after entering. The colour
 * column and the layout at several window shapes are checked in the same two scenes.
 */
#include "drawing/mandala/palette.h"
#include "drawing/wheel_manager.h"
#include "engine/core/scenes.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls.h"
#include "frame/app_data.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

class MandalaJourney : public AppTest {
protected:
    void Enter(const std::string& scene) {
        Play().Open(AppData::CategorySelectionScreen);
        // The button that leads to a scene bears the scene's name, so one text serves for the tap
        // and for the wait.
        Script("tap " + scene + "\nuntil " + scene);
    }
    static Vec2 OnScreen(Vec2 world) { return Camera::Main().WorldToScreen({world, 0}); }
    /// A control's rectangle on the screen, whether it is on the canvas or in the world.
    static Rect ScreenRectOf(const Object& object) {
        if (object.IsUi()) return object.ScreenRect();
        // An object outside the canvas must have a Collider2D, since its bounds are the only
        // measure taken here.
        const Rect bounds = object.Get<Collider2D>()->Bounds();
        return {OnScreen(bounds.min), OnScreen(bounds.max)};
    }
    void Dot(Vec2 world) { Play().TapAt(OnScreen(world)); }
    bool Shows(Vec2 world) {
        // The stroke needs this time to appear in full. A disc that spins goes on turning
        // meanwhile, so callers stop it first or allow for 0.6 s.
        Play().Wait(0.6f);
        return BrightnessNear(Play().Shot(), OnScreen(world)) > 150;
    }
    /// The colour beside the white core of a dot.
    Rgba TubeAt(Vec2 world) { return PixelAt(Play().Shot(), OnScreen(world + Vec2{0.07f, 0})); }
    // The length of the undo history: a finished stroke counts once, however many copies it has.
    static size_t Steps() { return The<UndoRedoManager>().GetCurtArray().size(); }
    /// A swatch of the column, shown or not.
    static Object& Swatch(std::string_view color) {
        // Hidden swatches are found too. A wrong name throws with the name in the message, which
        // says more than a null reference would.
        Object* swatch = Named("Column").FindChild(color);
        if (!swatch) throw std::runtime_error(fmt::format("the column has no swatch \"{}\"", color));
        return *swatch;
    }
};

TEST_F(MandalaJourney, DrawChooseColoursClearAndUndo) {
    for (const std::string scene : {AppData::MandalaScene, AppData::SpinDiscScene}) {
        SCOPED_TRACE(scene);
        Enter(scene);
        WheelManager::rotSpeed = 0;
        Play().DrawStroke({OnScreen({1, 0}), OnScreen({1.3f, 0})});
        // The stroke's middle, 1.15 to the right, has a copy a quarter turn away at the bottom,
        // where no finger has been.
        EXPECT_TRUE(Shows({0, -1.15f}));

        // A child's tap lasts a while.
        Player::ScrollTo(Swatch("FF0000"));
        // The finger rests for 0.2 s, and the press must still count as a tap on the swatch. The
        // longer wait lets the column glide to rest.
        Play().Down(0, Player::ScreenPositionOf(Swatch("FF0000")));
        Script("wait 0.2\nup 0\nwait 1.5");
        Dot({2, 0});
        // The colour is read from the copy on the far side, so this also shows that copies take
        // the chosen colour.
        const Rgba red = TubeAt({-2, 0});
        EXPECT_GT(red.r, red.g + 60);

        const Vec2 grip = Player::ScreenPositionOf(Swatch("FF0000"));
        Play().Down(0, grip);
        // The column is pulled down 20 pixels at a time until the blue swatch is within 0.2 units
        // of the selector. The limit of 800 ends the loop if it never gets there.
        for (float down = 20; Swatch("2B34FF").Position().y > Named("Selector").Position().y + 0.2f ||
                              Swatch("2B34FF").Position().y < Named("Selector").Position().y - 0.2f;
             down += 20) {
            ASSERT_LT(down, 800);
            Play().Move(0, grip - Vec2{0, down});
        }
        Script("up 0\nwait 1.5");
        Dot({2.7f, 0});
        const Rgba blue = TubeAt({-2.7f, 0});
        EXPECT_GT(blue.b, blue.r + 40);
        // One stroke and two dots make three; dragging the column over the same screen must not
        // add a step.
        EXPECT_EQ(Steps(), 3u) << "the column does not draw";

        // Reset is a step of its own. With the dot after it the history holds five: stroke, red
        // dot, blue dot, reset, last dot.
        Script("tap Reset");
        EXPECT_FALSE(Shows({2, 0}));
        Dot({0.5f, 0});
        Script("tap Undo");
        EXPECT_FALSE(Shows({0.5f, 0}));
        // This takes back the reset, so everything drawn before it returns at once.
        Script("tap Undo");
        EXPECT_TRUE(Shows({2.7f, 0}));
        Script("tap Undo");
        EXPECT_FALSE(Shows({2.7f, 0}));
        EXPECT_TRUE(Shows({2, 0}));
        // The first two remove the red dot and the stroke; the third meets an empty history and
        // must do no harm.
        Script("tap Undo\ntap Undo\ntap Undo");
        EXPECT_FALSE(Shows({0, -1.15f}));

        // Nothing is drawn at the middle now, so the pixel there shows the background itself.
        const Rgba ground = TubeAt({0, 0});
        Script("tap Background");
        EXPECT_NE(TubeAt({0, 0}), ground);
        Script("tap Back\nuntil CategorySelectionScreen");
    }
}

TEST_F(MandalaJourney, FinishedStrokesTurnWithTheDisc) {
    Enter(AppData::MandalaScene);
    Script("tap SpinDisc\nuntil SpinDisc\nwait 1");
    WheelManager::rotSpeed = 0;
    Dot({2, 0});
    // One second at 20 degrees a second carries the dot from 0 to 20 degrees. Copies stand 45
    // degrees apart, so none moves into the place that the dot has left.
    WheelManager::rotSpeed = 20;
    Play().Wait(1);
    WheelManager::rotSpeed = 0;
    EXPECT_FALSE(Shows({2, 0}));
    EXPECT_TRUE(Shows(Direction(20) * 2.0f));
}

TEST_F(MandalaJourney, AtTheAmbientRateTheDiscShowsItsTurnTwentyTimesASecondAndEveryFrameUnderAFinger) {
    Enter(AppData::MandalaScene);
    Script("tap SpinDisc\nuntil SpinDisc");
    constexpr int kRate = 20;
    Application::Get().m_AmbientFrameRate = kRate;
    const Object& disc = World::FindComponents<WheelManager>().front()->Owner();
    // For a turn about z alone, z and w of the quaternion are the sine and cosine of half the
    // angle, hence the doubling.
    const auto shownDegrees = [&] { return 2 * glm::degrees(std::atan2(disc.m_Rotation.z, disc.m_Rotation.w)); };
    const auto changedFrames = [&](int frames) {
        int changed = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // The rotation is compared before and after a single frame, so the count is of frames
            // in which the picture moves, not of how far it turns.
            const Quat before = disc.m_Rotation;
            Play().Frame();
            changed += disc.m_Rotation != before ? 1 : 0;
        }
        return changed;
    };
    const float startDegrees = shownDegrees();
    const double start = Time::Now();
    EXPECT_NEAR(changedFrames(60), kRate, 1) << "a second of frames";
    const float turned = WheelManager::rotSpeed * static_cast<float>(Time::Now() - start);
    // The shown angle may lag by one update: at 20 degrees a second and 20 updates that is 1
    // degree, plus 0.1 for rounding. A larger gap would mean that the disc loses time between
    // updates.
    EXPECT_NEAR(shownDegrees() - startDegrees, turned, WheelManager::rotSpeed / kRate + 0.1f) << "still on time";

    Play().Down(0, OnScreen({1, 0}));
    // A frame of 1/60 s holds a physics step of 1/50 s five times in six.
    EXPECT_GE(changedFrames(30), 24) << "strokes land on the disc as it is shown";
    Play().Up(0);
    // Zero switches the limit off, and the disc must move as often as it did under the finger.
    Application::Get().m_AmbientFrameRate = 0;
    EXPECT_GE(changedFrames(30), 24) << "without an ambient rate it turns in every step";
}

TEST_F(MandalaJourney, ThePageAndTheDiscTurnTheSameWayEvenAtTheSlowestSpeed) {
    // Both draw eight copies of a dot, 45 degrees apart. Turned by a quarter of that, where a copy has gone and where
    // it would have gone the other way are as far apart as they can be.
    constexpr float kTurn = 45.0f / 4;
    Script("page MagicalColoring SpiralMandala SpiralPage 1\nopen GameScene");
    const float start = WheelManager::rotSpeed;
    const Vec2 slider = Player::ScreenPositionOf(Named("SpinSpeed"));
    // The slider is pulled to the left edge of the screen, beyond its own end, to get the lowest
    // speed it can give.
    Script(fmt::format("down 0 {} {}\nmove 0 0 {}\nup 0", slider.x, slider.y, slider.y));
    const float slowest = WheelManager::rotSpeed;
    EXPECT_GT(slowest, 1) << "pulled to its end, the slider stops the spin";
    EXPECT_LT(slowest, start);
    // The time for a turn of 11.25 degrees at the speed found: at 5 degrees a second it would be
    // 2.25 s. It has to be more than 0.6 s, because that much is taken off for Shows further down.
    const float seconds = kTurn / slowest;

    // The page: a dot drawn at the right of its middle is carried upwards, counter-clockwise.
    const Vec2 middle = OnScreen(Camera::Main().Owner().Position()), finger = middle + Vec2{300, 0};
    Play().TapAt(finger);
    Play().Wait(seconds);
    const Bitmap page = Play().Shot();
    // The first look is where the dot has gone, the second at the mirrored place, which would be
    // bright if the page turned the other way.
    EXPECT_GT(BrightnessNear(page, Rotated(finger, kTurn, middle), 6), 150);
    EXPECT_LT(BrightnessNear(page, Rotated(finger, -kTurn, middle), 6), 60);

    // The disc at the same speed, the same way.
    Script("tap Back\nwait 0.6\ntap Yes\nuntil SpiralSelectionScreen\nopen SpinDisc");
    // The speed set on the page has to be in force on the disc as well, or the time worked out
    // above would not fit.
    EXPECT_EQ(WheelManager::rotSpeed, slowest);
    Dot({2, 0});
    // Shows waits another 0.6 s before it looks, so the whole time comes to the quarter of a
    // copy's distance.
    Play().Wait(seconds - 0.6f);
    EXPECT_TRUE(Shows(Direction(kTurn) * 2.0f));
    // This look comes a further 0.6 s later. At 5 degrees a second the copies have moved on by 3,
    // and the nearest one stands at -30.75, still 19.5 degrees from the place checked.
    EXPECT_FALSE(Shows(Direction(-kTurn) * 2.0f));
}

TEST_F(MandalaJourney, AStrokeOntoTheColumnStopsAtTheDiscsEdge) {
    Enter(AppData::SpinDiscScene);
    WheelManager::rotSpeed = 0;
    const float radius = Named("Disc").Get<CircleCollider2D>()->m_Radius;
    const Vec2 column = Player::ScreenPositionOf(Named("00FF00"));
    // Straight from the disc onto a swatch, and on along the column.
    std::vector<Vec2> stroke;
    // The points end just short of the rim and the next one is on the column, so the finger
    // crosses the edge between two points of the stroke.
    for (float x = 0.5f; x < radius - 0.2f; x += 0.2f) stroke.push_back(OnScreen({x, 0}));
    for (int i = 0; i <= 10; ++i) stroke.push_back(column + Vec2{0, 15.0f * static_cast<float>(i)});
    // Taken before the stroke, so that stars and controls already outside the disc do not count as
    // drawn.
    const Bitmap before = Play().Shot();
    Play().DrawStroke(stroke);
    Play().Wait(0.6f);
    const Bitmap after = Play().Shot();

    // The other pens go round the middle at the finger's distance, where only the night sky is.
    int outside = 0;
    for (float y = 0; y < 1920; y += 4) {
        for (float x = 0; x < 1080; x += 4) {
            const Vec2 world = Camera::Main().ScreenToWorld(Vec2{x, y});
            // Left out are the disc with 0.3 units for the glow at its rim, and a band of 160
            // pixels on either side of the column, whose look may change under the finger.
            if (glm::length(world) < radius + 0.3f || std::abs(x - column.x) < 160) continue;
            const Rgba was = PixelAt(before, {x, y}), is = PixelAt(after, {x, y});
            // The differences of the three channels are added up: a change of 15 in each makes 45
            // and is ignored, 25 in each makes 75 and counts.
            outside += std::abs(was.r - is.r) + std::abs(was.g - is.g) + std::abs(was.b - is.b) > 60;
        }
    }
    EXPECT_EQ(outside, 0) << "pixels drawn outside the disc";
    // Leaving the disc must neither split the stroke nor add a step for the column.
    EXPECT_EQ(Steps(), 1u);
}

TEST_F(MandalaJourney, AMandalaStrokeTowardsTheTopEndsWhereItsCopiesWouldLeaveTheView) {
    Enter(AppData::MandalaScene);
    const float radius = Named("Surface").Get<CircleCollider2D>()->m_Radius;
    std::vector<Vec2> stroke;
    // The points go up to about 6.3 units, and it is the surface's radius that has to end the
    // stroke.
    for (float y = 0.5f; y < 6.5f; y += 0.2f) stroke.push_back(OnScreen({0, y}));
    const Bitmap before = Play().Shot();
    Play().DrawStroke(stroke);
    Play().Wait(0.6f);
    const Bitmap after = Play().Shot();

    // Every copy stays inside the round surface, so none goes under the column or off the screen's other edge.
    int outside = 0, inside = 0;
    for (float y = 0; y < 1920; y += 4) {
        for (float x = 0; x < 1080; x += 4) {
            const float distance = glm::length(Vec2(Camera::Main().ScreenToWorld(Vec2{x, y})));
            const Rgba was = PixelAt(before, {x, y}), is = PixelAt(after, {x, y});
            // The same limit of 60 keeps slight changes of brightness from counting as paint.
            const bool changed = std::abs(was.r - is.r) + std::abs(was.g - is.g) + std::abs(was.b - is.b) > 60;
            (distance < radius + 0.3f ? inside : outside) += changed;
        }
    }
    // Without this the test would also pass if nothing had been drawn at all.
    EXPECT_GT(inside, 100) << "the stroke and its copies";
    EXPECT_EQ(outside, 0) << "pixels drawn beyond the surface";
}

TEST_F(MandalaJourney, TheNumberOfCopiesOutlastsAChangeOfColour) {
    Enter(AppData::MandalaScene);
    Script("tap Brush 4\ntap FD00D4\nwait 1.5");
    Dot({2, 0});
    // One dot makes one line for each copy, so the four children show that choosing a colour did
    // not bring back another number.
    EXPECT_EQ(Named("Lines").ChildCount(), 4);
}

TEST_F(MandalaJourney, AnInterruptedStrokeIsStillOneStep) {
    for (const std::string scene : {AppData::MandalaScene, AppData::SpinDiscScene}) {
        SCOPED_TRACE(scene);
        Enter(scene);
        // The two scenes keep their strokes under different parents: Lines in the mandala, the
        // disc itself on the spinning disc.
        Object& lines = Named(scene == AppData::MandalaScene ? "Lines" : "Disc");
        // Two ways to interrupt: the system cancels the touch, or the finger runs off to the
        // corner and comes back before it lifts. Coming back must not begin a second stroke.
        for (const char* ending : {"cancel 0", "move 0 1078 1900\nmove 0 500 900\nup 0"}) {
            Script(std::string("down 0 600 1000\nmove 0 620 1000\n") + ending);
            EXPECT_EQ(Steps(), 1u) << ending;
            Script("tap Undo");
            // One undo has to remove the stroke with all its copies, which also leaves the parent
            // empty for the next ending.
            EXPECT_EQ(lines.ChildCount(), 0) << ending;
        }
        Script("down 0 600 1000");
        // Clearing while the finger is down ends the stroke. If the move after it began another,
        // Undo would take that one back and the first line would stay hidden.
        The<UndoRedoManager>().Clear(lines);
        Script("move 0 620 1000\nup 0\ntap Undo");
        EXPECT_TRUE(lines.Child(0).IsActive());
        Script("down 0 600 1000");
        // The stroke in progress is undone under the finger. The rest of the movement must add
        // nothing, so the earlier stroke remains the one step.
        The<UndoRedoManager>().Undo(lines);
        Script("move 0 620 1000\nup 0");
        EXPECT_EQ(Steps(), 1u);
    }
}

TEST_F(MandalaJourney, AShortColumnWrapsRoundAllItsColoursInTheirOrderAndGlidesAFarOneToTheSelector) {
    for (const std::string scene : {AppData::MandalaScene, AppData::SpinDiscScene}) {
        SCOPED_TRACE(scene);
        Enter(scene);
        WheelManager::rotSpeed = 0;
        std::vector<std::string> colors;
        // The brushes' order is taken as the loop's order, and every check of neighbours below
        // relies on it.
        for (const auto& brush : The<StrokeFilters>().StrokesType) colors.push_back(brush.FilterName);
        const int count = static_cast<int>(colors.size());
        const auto indexOf = [&](const std::string& color) {
            // An unknown name gives the number of colours, one past the last index.
            return static_cast<int>(std::ranges::find(colors, color) - colors.begin());
        };
        const auto chosen = [] { return The<ColorSelectionHandler>().ActiveCols.front()->Holder.FilterName; };
        const Object& column = Named("Column");
        const Rect backing = ScreenRectOf(Named("Pallet"));
        // Swatches touch each other, so the height of one collider is also the distance between
        // neighbours.
        const float pitch = column.Child(0).Get<BoxCollider2D>()->m_Size.y;

        // The window shows a few swatches, next to each other in the loop's order, on the backing; the others are
        // hidden and cannot be tapped.
        const auto expectWindow = [&](const std::string& when) {
            std::vector<const Object*> shown;
            for (const auto& swatch : column.Children()) {
                if (swatch->IsActive())
                    shown.push_back(swatch.Get());
                else
                    EXPECT_EQ(Player::ObstacleTo(*swatch), "hidden") << swatch->m_Name << " " << when;
            }
            ASSERT_GE(shown.size(), 5u) << when;
            ASSERT_LT(shown.size(), colors.size()) << when;
            // Sorted from top to bottom, so that the index has to grow by one from each swatch to
            // the next.
            std::ranges::sort(shown, std::greater{}, [](const Object* swatch) { return swatch->Position().y; });
            for (size_t i = 0; i < shown.size(); ++i) {
                EXPECT_TRUE(backing.Contains(Player::ScreenPositionOf(*shown[i]))) << shown[i]->m_Name << " " << when;
                if (i == 0) continue;
                // The remainder closes the loop: with ten colours, index 9 is followed by (9 + 1)
                // % 10 = 0.
                EXPECT_EQ(indexOf(shown[i]->m_Name), (indexOf(shown[i - 1]->m_Name) + 1) % count) << when;
                EXPECT_NEAR(shown[i - 1]->Position().y - shown[i]->Position().y, pitch, 0.01f) << when;
            }
        };
        expectWindow("at the start");

        // Up through every colour to the first again, then back down: the selector meets them in order both ways.
        const std::string first = chosen();
        Vec2 finger = Player::ScreenPositionOf(Named("Selector"));
        // The finger stays down through both directions, so the way back starts where the way up
        // ended, with the first colour chosen again.
        Play().Down(0, finger);
        for (const float rise : {15.0f, -15.0f}) {
            std::vector<std::string> met{first};
            // The loop ends when the first colour comes round again; the size of 1 keeps it from
            // ending before it has left that colour. The limit of 400 moves stops a column that is
            // stuck.
            for (int moves = 0; moves < 400 && (met.size() == 1 || met.back() != first); ++moves) {
                finger.y += rise;
                Play().Move(0, finger);
                if (chosen() != met.back()) met.push_back(chosen());
                expectWindow(fmt::format("after {} colours", met.size()));
            }
            // The first colour stands at both ends of the list, hence one more than there are
            // colours.
            ASSERT_EQ(met.size(), colors.size() + 1) << "round the loop once";
            for (size_t step = 1; step < met.size(); ++step) {
                // Adding count - 1 goes one back without a negative number: with ten colours, 0 +
                // 9 gives 9 and 4 + 9 gives 13, which the remainder turns into 3.
                const int next = indexOf(met[step - 1]) + (rise > 0 ? 1 : count - 1);
                EXPECT_EQ(met[step], colors[next % count]) << step;
            }
        }
        Play().Up(0);

        // A tap by name first brings a hidden colour into the window, as a drag would; then it glides to the selector.
        const std::string opposite = colors[(indexOf(first) + count / 2) % count];
        ASSERT_FALSE(Swatch(opposite).IsActive());
        Script("tap " + opposite + "\nwait 1.5");
        EXPECT_EQ(chosen(), opposite);
        EXPECT_NEAR(Swatch(opposite).Position().y, Named("Selector").Position().y, 0.2f);
        expectWindow("after the glide from the far side");

        // A tap on the swatch at the window's top end, then by name on the hidden one just beyond it.
        const auto topShown = [&]() -> const Object& {
            const Object* end = nullptr;
            for (const auto& swatch : column.Children()) {
                if (swatch->IsActive() && (!end || swatch->Position().y > end->Position().y)) end = swatch.Get();
            }
            return *end;
        };
        // The name is copied because another swatch may be at the top once the column has glided.
        const std::string top = topShown().m_Name;
        Play().TapAt(Player::ScreenPositionOf(topShown()));
        Play().Wait(1.5f);
        EXPECT_EQ(chosen(), top);
        expectWindow("after the glide from the end");
        // The window has moved since, so its top is looked up anew. Order runs downwards, and the
        // swatch above the top one is therefore the one before it.
        const std::string beyond = colors[(indexOf(topShown().m_Name) + count - 1) % count];
        ASSERT_FALSE(Swatch(beyond).IsActive());
        // Scrolling alone comes first, to see where the swatch ends up before a tap moves it on to
        // the selector.
        Player::ScrollTo(Swatch(beyond));
        const Rect revealed = ScreenRectOf(Swatch(beyond));
        // Both corners have to lie on the backing; a swatch that is half in view would pass a
        // check of its middle alone.
        EXPECT_TRUE(backing.Contains(revealed.min) && backing.Contains(revealed.max)) << "brought wholly into view";
        Script("tap " + beyond + "\nwait 1.5");
        EXPECT_EQ(chosen(), beyond);
        expectWindow("after the glide from just beyond the end");
    }
}

TEST_F(MandalaJourney, AtEveryShapeTheDiscFillsTheRoomAndEveryControlIsClearOfItsRim) {
    struct Case {
        Size window;
        bool banner;
    };
    for (const auto& [window, banner] : {Case{{432, 960}, false},
                                         {{432, 960}, true},
                                         {{540, 960}, false},
                                         {{540, 960}, true},
                                         {{720, 960}, false},
                                         {{720, 960}, true}}) {
        for (const std::string scene : {AppData::MandalaScene, AppData::SpinDiscScene}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}{}", scene, window.x, window.y, banner ? " with the banner" : ""));
            m_WindowSize = window;
            // The window and the settings are read at the start, so both are set before it.
            UseSettings(banner ? "ads.provider = 'test'" : "");
            Start(AppData::Homescreen).Wait(1);
            // Consent, once given, is remembered.
            if (banner && World::Find("Agree")) Script("tap Agree\nwait 0.8");
            Play().Open(scene);
            // This makes sure that the case really runs with or without the banner, as its name
            // says.
            ASSERT_EQ(World::Find("TestBanner") != nullptr, banner);

            const Object& disc = Named(scene == AppData::MandalaScene ? "Surface" : "Disc");
            const Vec2 middle = OnScreen(disc.Position());
            // The radius in pixels is the distance on the screen between the middle of the world
            // and a point one radius to its right.
            const float radius = OnScreen({disc.Get<CircleCollider2D>()->m_Radius, 0}).x - OnScreen({0, 0}).x;
            const float below = Named("TopPanel").ScreenRect().min.y;
            // The diameter must fill 85 percent of the width or of the height under the top panel,
            // whichever is less: with 1080 and 1700 that is 918 pixels.
            EXPECT_GE(2 * radius, 0.85f * std::min(Screen::Width(), below)) << "the disc leaves wide bands";

            // The backing lies under the swatches, so only the rest must be free to tap.
            std::vector<const Object*> controls{&Named("Pallet")};
            World::Root().Walk([&](Object& object) {
                // Swatches outside the window are inactive and are left out, since they can be
                // neither seen nor tapped.
                if (object.IsActive() && (object.Get<Button>() || object.m_Tag == ColorSelectionHandler::kSwatchTag)) {
                    controls.push_back(&object);
                }
            });
            constexpr float kRimOutside = 14;
            for (const Object* control : controls) {
                if (control != controls.front()) {
                    EXPECT_EQ(Player::ObstacleTo(*control), std::nullopt) << control->m_Name;
                }
                const Rect rect = ScreenRectOf(*control);
                EXPECT_TRUE(Screen::Bounds().Contains(rect.min) && Screen::Bounds().Contains(rect.max))
                    << control->m_Name;
                // Clamping the middle to the rectangle gives the rectangle's point nearest to it.
                // For a middle at (540, 900) and a control from (900, 800) to (1000, 950) it is
                // (900, 900), 360 pixels away.
                const Vec2 nearest = glm::clamp(middle, rect.min, rect.max);
                EXPECT_GT(glm::distance(nearest, middle), radius + kRimOutside) << control->m_Name << " on the rim";
            }
        }
    }
}

}  // namespace
}  // namespace Quorlin

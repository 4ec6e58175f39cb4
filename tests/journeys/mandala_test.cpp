#include "drawing/mandala/palette.h"
#include "drawing/wheel_manager.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "frame/app_data.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

class MandalaJourney : public AppTest {
protected:
    void Enter(const std::string& scene) {
        Play().Open(AppData::CategorySelectionScreen);
        Script("tap " + scene + "\nuntil " + scene);
    }
    static Vec2 OnScreen(Vec2 world) { return Camera::Main().WorldToScreen({world, 0}); }
    void Dot(Vec2 world) { Play().TapAt(OnScreen(world)); }
    bool Shows(Vec2 world) {
        Play().Wait(0.6f);
        return BrightnessNear(Play().Shot(), OnScreen(world)) > 150;
    }
    /// The colour beside the white core of a dot.
    Rgba TubeAt(Vec2 world) { return PixelAt(Play().Shot(), OnScreen(world + Vec2{0.07f, 0})); }
    static size_t Steps() { return The<UndoRedoManager>().GetCurtArray().size(); }
};

TEST_F(MandalaJourney, DrawChooseColoursClearAndUndo) {
    for (const std::string scene : {AppData::MandalaScene, AppData::SpinDiscScene}) {
        SCOPED_TRACE(scene);
        Enter(scene);
        WheelManager::rotSpeed = 0;
        Play().DrawStroke({OnScreen({1, 0}), OnScreen({1.3f, 0})});
        EXPECT_TRUE(Shows({0, -1.15f}));

        // A child's tap lasts a while.
        Play().Down(0, Player::ScreenPositionOf(Named("FF0000")));
        Script("wait 0.2\nup 0\nwait 1.5");
        Dot({2, 0});
        const Rgba red = TubeAt({-2, 0});
        EXPECT_GT(red.r, red.g + 60);

        const Vec2 grip = Player::ScreenPositionOf(Named("FF0000"));
        Play().Down(0, grip);
        for (float down = 20; Named("2B34FF").Position().y > Named("Selector").Position().y + 0.2f ||
                              Named("2B34FF").Position().y < Named("Selector").Position().y - 0.2f;
             down += 20) {
            ASSERT_LT(down, 800);
            Play().Move(0, grip - Vec2{0, down});
        }
        Script("up 0\nwait 1.5");
        Dot({2.7f, 0});
        const Rgba blue = TubeAt({-2.7f, 0});
        EXPECT_GT(blue.b, blue.r + 40);
        EXPECT_EQ(Steps(), 3u) << "the column does not draw";

        Script("tap Reset");
        EXPECT_FALSE(Shows({2, 0}));
        Dot({0.5f, 0});
        Script("tap Undo");
        EXPECT_FALSE(Shows({0.5f, 0}));
        Script("tap Undo");
        EXPECT_TRUE(Shows({2.7f, 0}));
        Script("tap Undo");
        EXPECT_FALSE(Shows({2.7f, 0}));
        EXPECT_TRUE(Shows({2, 0}));
        Script("tap Undo\ntap Undo\ntap Undo");
        EXPECT_FALSE(Shows({0, -1.15f}));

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
    const auto shownDegrees = [&] { return 2 * glm::degrees(std::atan2(disc.m_Rotation.z, disc.m_Rotation.w)); };
    const auto changedFrames = [&](int frames) {
        int changed = 0;
        for (int frame = 0; frame < frames; ++frame) {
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
    EXPECT_NEAR(shownDegrees() - startDegrees, turned, WheelManager::rotSpeed / kRate + 0.1f) << "still on time";

    Play().Down(0, OnScreen({1, 0}));
    // A frame of 1/60 s holds a physics step of 1/50 s five times in six.
    EXPECT_GE(changedFrames(30), 24) << "strokes land on the disc as it is shown";
    Play().Up(0);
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
    Script(fmt::format("down 0 {} {}\nmove 0 0 {}\nup 0", slider.x, slider.y, slider.y));
    const float slowest = WheelManager::rotSpeed;
    EXPECT_GT(slowest, 1) << "pulled to its end, the slider stops the spin";
    EXPECT_LT(slowest, start);
    const float seconds = kTurn / slowest;

    // The page: a dot drawn at the right of its middle is carried upwards, counter-clockwise.
    const Vec2 middle = OnScreen(Camera::Main().Owner().Position()), finger = middle + Vec2{300, 0};
    Play().TapAt(finger);
    Play().Wait(seconds);
    const Bitmap page = Play().Shot();
    EXPECT_GT(BrightnessNear(page, Rotated(finger, kTurn, middle), 6), 150);
    EXPECT_LT(BrightnessNear(page, Rotated(finger, -kTurn, middle), 6), 60);

    // The disc at the same speed, the same way.
    Script("tap Back\nwait 0.6\ntap Yes\nuntil SpiralSelectionScreen\nopen SpinDisc");
    EXPECT_EQ(WheelManager::rotSpeed, slowest);
    Dot({2, 0});
    Play().Wait(seconds - 0.6f);
    EXPECT_TRUE(Shows(Direction(kTurn) * 2.0f));
    EXPECT_FALSE(Shows(Direction(-kTurn) * 2.0f));
}

TEST_F(MandalaJourney, AStrokeOntoTheColumnStopsAtTheDiscsEdge) {
    Enter(AppData::SpinDiscScene);
    WheelManager::rotSpeed = 0;
    const float radius = Named("Disc").Get<CircleCollider2D>()->m_Radius;
    const Vec2 column = Player::ScreenPositionOf(Named("00FF00"));
    // Straight from the disc onto a swatch, and on along the column.
    std::vector<Vec2> stroke;
    for (float x = 0.5f; x < radius - 0.2f; x += 0.2f) stroke.push_back(OnScreen({x, 0}));
    for (int i = 0; i <= 10; ++i) stroke.push_back(column + Vec2{0, 15.0f * static_cast<float>(i)});
    const Bitmap before = Play().Shot();
    Play().DrawStroke(stroke);
    Play().Wait(0.6f);
    const Bitmap after = Play().Shot();

    // The other pens go round the middle at the finger's distance, where only the night sky is.
    int outside = 0;
    for (float y = 0; y < 1920; y += 4) {
        for (float x = 0; x < 1080; x += 4) {
            const Vec2 world = Camera::Main().ScreenToWorld(Vec2{x, y});
            if (glm::length(world) < radius + 0.3f || std::abs(x - column.x) < 160) continue;
            const Rgba was = PixelAt(before, {x, y}), is = PixelAt(after, {x, y});
            outside += std::abs(was.r - is.r) + std::abs(was.g - is.g) + std::abs(was.b - is.b) > 60;
        }
    }
    EXPECT_EQ(outside, 0) << "pixels drawn outside the disc";
    EXPECT_EQ(Steps(), 1u);
}

/// How far a screen rectangle keeps from a circle's edge; below 0 where it reaches inside.
float GapBetween(const Rect& rect, Vec2 middle, float radius) {
    return glm::distance(glm::clamp(middle, rect.min, rect.max), middle) - radius;
}

TEST_F(MandalaJourney, BothSurfacesFillTheScreenAtEveryShapeWithEveryControlClearOfTheirEdge) {
    struct Shape {
        Size window;
        bool banner;
        float discShare, pageShare;  ///< the least part of the screen's width that the disc and the page span
    };
    for (const auto& [window, banner, discShare, pageShare] : {
             Shape{{432, 960}, false, 0.9f, 0.9f},
             Shape{{432, 960}, true, 0.9f, 0.84f},
             Shape{{540, 960}, false, 0.9f, 0.88f},
             Shape{{540, 960}, true, 0.9f, 0.8f},
             Shape{{720, 960}, false, 0.85f, 0.85f},
             Shape{{720, 960}, true, 0.85f, 0.85f},
         }) {
        m_WindowSize = window;
        UseSettings(banner ? "ads.provider = 'test'" : "");
        Start(AppData::Homescreen).Wait(1);
        // Consent is asked once.
        if (banner && World::Find("Agree")) Script("tap Agree\nwait 0.5");
        for (const bool disc : {true, false}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}{}", disc ? "disc" : "page", window.x, window.y,
                                     banner ? " with the banner" : ""));
            Play().Open(disc ? AppData::SpinDiscScene : AppData::MandalaScene);
            const float radius = Named(disc ? "Disc" : "Surface").Get<CircleCollider2D>()->m_Radius;
            const Vec2 middle{OnScreen({0, 0})}, screen = Screen::Bounds().max;
            const float shown = OnScreen({radius, 0}).x - middle.x, rim = OnScreen({radius + 0.11f, 0}).x - middle.x;
            const float top = banner ? Named("TestBanner").ScreenRect().min.y : screen.y;
            const Rect room{{0, 0}, {screen.x, top}};
            EXPECT_TRUE(room.Contains(Rect::Around(middle, Vec2(2 * rim)))) << "the whole edge shows";
            EXPECT_GE(2 * shown, (disc ? discShare : pageShare) * screen.x);

            std::vector<std::pair<std::string, Rect>> controls;
            for (const char* name : {"Back", "Undo", "Reset", "Background"}) {
                controls.emplace_back(name, Named(name).ScreenRect());
            }
            for (const char* name : {"Mandala", "Brush 4", "Brush 6", "Brush 8", "Brush 12"}) {
                if (disc == (std::string_view(name) == "Mandala"))
                    controls.emplace_back(name, Named(name).ScreenRect());
            }
            if (!disc) controls.emplace_back("SpinDisc", Named("SpinDisc").ScreenRect());
            const Rect column = Named("Pallet").Get<Collider2D>()->Bounds();
            controls.emplace_back("the column", Rect{OnScreen(column.min), OnScreen(column.max)});
            for (size_t i = 0; i < controls.size(); ++i) {
                const auto& [name, rect] = controls[i];
                EXPECT_TRUE(room.Contains(rect)) << name << " on the screen, under the banner";
                EXPECT_GT(GapBetween(rect, middle, rim), 0) << name;
                for (size_t j = 0; j < i; ++j) EXPECT_FALSE(rect.Overlaps(controls[j].second)) << name;
            }
        }
    }
}

TEST_F(MandalaJourney, AMandalaStrokeTowardsTheTopEndsWhereItsCopiesWouldLeaveTheView) {
    Enter(AppData::MandalaScene);
    const float radius = Named("Surface").Get<CircleCollider2D>()->m_Radius;
    std::vector<Vec2> stroke;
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
            const bool changed = std::abs(was.r - is.r) + std::abs(was.g - is.g) + std::abs(was.b - is.b) > 60;
            (distance < radius + 0.3f ? inside : outside) += changed;
        }
    }
    EXPECT_GT(inside, 100) << "the stroke and its copies";
    EXPECT_EQ(outside, 0) << "pixels drawn beyond the surface";
}

TEST_F(MandalaJourney, TheNumberOfCopiesOutlastsAChangeOfColour) {
    Enter(AppData::MandalaScene);
    Script("tap Brush 4\ntap FD00D4\nwait 1.5");
    Dot({2, 0});
    EXPECT_EQ(Named("Lines").ChildCount(), 4);
}

TEST_F(MandalaJourney, AnInterruptedStrokeIsStillOneStep) {
    for (const std::string scene : {AppData::MandalaScene, AppData::SpinDiscScene}) {
        SCOPED_TRACE(scene);
        Enter(scene);
        Object& lines = Named(scene == AppData::MandalaScene ? "Lines" : "Disc");
        for (const char* ending : {"cancel 0", "move 0 1078 1900\nmove 0 500 900\nup 0"}) {
            Script(std::string("down 0 600 1000\nmove 0 620 1000\n") + ending);
            EXPECT_EQ(Steps(), 1u) << ending;
            Script("tap Undo");
            EXPECT_EQ(lines.ChildCount(), 0) << ending;
        }
        Script("down 0 600 1000");
        The<UndoRedoManager>().Clear(lines);
        Script("move 0 620 1000\nup 0\ntap Undo");
        EXPECT_TRUE(lines.Child(0).IsActive());
        Script("down 0 600 1000");
        The<UndoRedoManager>().Undo(lines);
        Script("move 0 620 1000\nup 0");
        EXPECT_EQ(Steps(), 1u);
    }
}

}  // namespace
}  // namespace Quorlin

/*
 * Checks pictures that the renderer builds from what it has kept against pictures of the same
 * scene after Renderer::DropCaches. Scribble and FinishedGroup fill the page while frames run, so
 * what is kept grows along with the strokes. ExpectSameAsPaintedAfresh compares two shots of an
 * unchanged scene, while ExpectAsIfWalked also switches the marks off for the second. Two further
 * tests read single pixels and count drawn frames.
 */
#include "engine/render/stroke.h"
#include "frame/brushes.h"
#include "frame/kit/screens.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

class PageCacheTest : public AppTest {
protected:
    void SetUp() override {
        m_WindowSize = {270, 480};
        Build([](Scene& scene) { kit::AddMainCamera(scene, 8); });
        Play().GetApp().GetEngine().m_Draws = true;
    }

    /// Draws a wandering stroke, showing it after every few points.
    Stroke& Scribble(int order, StrokeMaterial::Pattern pattern = StrokeMaterial::Pattern::Solid) {
        auto& line = World::Root().AddChild("Line").Add<LineRenderer>();
        line.m_Sorting.order = order;
        line.SetMaterial(*LoadMaterial(AllColorNames()[order % 14]));
        line.EditMaterial().pattern = pattern;
        Vec2 point{m_Dice.Range(-2.0f, 2.0f), m_Dice.Range(-2.0f, 2.0f)};
        // Frames run after points 0, 2, 4, 6 and 8, so the stroke is shown while it grows and its
        // last point has had a frame before it is returned.
        for (int i = 0; i < 9; ++i) {
            line.AddPoint({point += Direction(m_Dice.Range(0.0f, 360.0f)) * 0.7f, 0});
            if (i % 2 == 0) Play().Frame();
        }
        return line;
    }

    // The kept shot has to come first: once the caches are dropped, both shots would be painted
    // anew and comparing them would prove nothing.
    void ExpectSameAsPaintedAfresh(const char* after) {
        const Bitmap kept = Play().Shot();
        Renderer::Get().DropCaches();
        EXPECT_LE(Difference(kept, Play().Shot()), 3) << after;
    }

    /// A finished group of two strokes under `parent`, which move with it.
    Object& FinishedGroup(Object& parent, int order) {
        Object& group = parent.AddChild("Group");
        for (int copy = 0; copy < 2; ++copy) {
            Stroke& stroke = Scribble(order);
            // With points in the stroke's own space, moving or turning the group carries them
            // along.
            stroke.m_WorldSpace = false;
            stroke.Owner().SetParent(&group);
        }
        group.Add<StrokeGroup>();
        return group;
    }

    /// The picture equals the one that walking everything again gives, with the marks of finished strokes switched off.
    void ExpectAsIfWalked(const std::vector<Handle<Component>>& marks, const char* after) {
        Play().Frame();
        Play().Frame();
        const Bitmap listed = Play().Shot();
        for (const auto& mark : marks) {
            if (mark) mark->SetEnabled(false);
        }
        Renderer::Get().DropCaches();
        EXPECT_LE(Difference(listed, Play().Shot()), 3) << after;
        // The marks go back on, so that the next step of a test starts from the listed page again.
        for (const auto& mark : marks) {
            if (mark) mark->SetEnabled(true);
        }
    }

    Dice m_Dice{3};
};

TEST_F(PageCacheTest, ThePageLooksTheSameHoweverItCameAbout) {
    std::vector<Handle<Stroke>> lines;
    for (int order = 0; order < 24; ++order)
        lines.emplace_back(Scribble(order, static_cast<StrokeMaterial::Pattern>(order % 3)));
    ExpectSameAsPaintedAfresh("drawing");

    // Takes strokes 23 down to 7, with a frame after each. Orders 0 to 6 remain, so the two
    // strokes of order 7 added later go on top.
    for (int undo = 0; undo < 17; ++undo) {
        lines[lines.size() - 1 - undo]->Owner().Destroy();
        Play().Frame();
    }
    ExpectSameAsPaintedAfresh("undoing past the checkpoints");

    Scribble(7);
    Scribble(7);
    ExpectSameAsPaintedAfresh("adding to the topmost group");

    lines[2]->AddPoint({3, 3, 0});
    lines[4]->SetWidth(1);
    lines[5]->Owner().SetActive(false);
    ExpectSameAsPaintedAfresh("changing old strokes");
}

TEST_F(PageCacheTest, ANewStrokeCoversAnOldOneAndInkFarFromHomeStillShows) {
    const auto addLine = [](int order, const char* color, std::vector<Vec3> points) {
        auto& line = World::Root().AddChild("Line").Add<LineRenderer>();
        line.m_Sorting.order = order;
        line.SetMaterial(*LoadMaterial(color));
        line.SetWidth(2);
        line.SetPoints(std::move(points));
    };
    addLine(0, "FFFFFF", {{-3, 0, 0}, {3, 0, 0}});
    addLine(1, "FD0000", {{0, -3, 0}, {0, 11, 0}});
    // Points count 1080 by 1920 over the view, 120 to a unit. This one is 40 / 120 = 0.33 right of
    // the centre, within the red line's half width of 1 and also over the white line, which the
    // higher order must cover.
    const Vec2 inTheRedBody{540 + 40, 960};
    EXPECT_EQ(PixelAt(Play().Shot(), inTheRedBody), (Rgba{255, 0, 0, 255}));

    // The view now spans -5.1 to 10.9. Height 1900 is 940 / 120 = 7.83 above the centre, so y =
    // 10.73, on the part of the red line beyond the first view's edge at 8.
    Camera::Main().Owner().SetPosition(Vec2{0, 2.9f});
    EXPECT_EQ(BrightnessNear(Play().Shot(), {540, 1900}), 255);
}

TEST_F(PageCacheTest, AFinishedGroupShowsWhatWalkingItWouldWhereverItMoves) {
    std::vector<Handle<Object>> groups;
    for (int order = 0; order < 6; ++order) groups.emplace_back(FinishedGroup(World::Root(), order));
    const auto expectAsIfWalked = [&](const char* after) {
        std::vector<Handle<Component>> marks;
        for (const auto& group : groups) {
            if (group) marks.emplace_back(*group->Get<StrokeGroup>());
        }
        ExpectAsIfWalked(marks, after);
    };
    expectAsIfWalked("drawing");

    groups[1]->SetPosition(Vec2{1.5f, -0.5f});
    groups[3]->m_Rotation = Euler({0, 0, 35});
    expectAsIfWalked("moving finished groups");

    groups[2]->Child(0).Get<Stroke>()->SetWidth(1.2f);
    // A change inside a finished group is reported through Changed(); the moves above go without
    // such a call.
    groups[2]->Get<StrokeGroup>()->Changed();
    expectAsIfWalked("changing a finished group");

    groups[4]->Destroy();
    groups[0]->SetActive(false);
    expectAsIfWalked("removing and hiding finished groups");
}

TEST_F(PageCacheTest, AShelfOfFinishedGroupsShowsWhatWalkingItWouldAsTheyComeAndGo) {
    Object& page = World::Root().AddChild("Page");
    const Handle<Component> shelf = page.Add<StrokeShelf>();
    std::vector<Handle<Object>> groups;
    for (int order = 0; order < 5; ++order) groups.emplace_back(FinishedGroup(page, order));
    // A stroke of its own between the groups, and a group still being drawn after them.
    Scribble(9).Owner().SetParent(&page);
    Object& live = page.AddChild("Live");
    Stroke& growing = Scribble(10);
    growing.Owner().SetParent(&live);
    // Only the shelf is switched off for the second shot; the groups' own marks stay as they are
    // in both.
    ExpectAsIfWalked({shelf}, "drawing");

    for (int i = 0; i < 4; ++i) growing.AddPoint({-3.0f + static_cast<float>(i), 2, 0});
    ExpectAsIfWalked({shelf}, "adding to the group being drawn");

    live.Add<StrokeGroup>();
    groups.emplace_back(live);
    groups.emplace_back(FinishedGroup(page, 11));
    ExpectAsIfWalked({shelf}, "finishing groups");

    groups[1]->SetPosition(Vec2{1.5f, -0.5f});
    ExpectAsIfWalked({shelf}, "moving a finished group");

    groups[2]->Child(0).Get<Stroke>()->SetWidth(1.2f);
    groups[2]->Get<StrokeGroup>()->Changed();
    ExpectAsIfWalked({shelf}, "changing a finished group");

    groups[4]->DestroyNow();
    groups[0]->SetActive(false);
    // Without its mark, group 3 must follow the new width although Changed() is not called.
    groups[3]->Get<StrokeGroup>()->SetEnabled(false);
    groups[3]->Child(1).Get<Stroke>()->SetWidth(0.1f);
    ExpectAsIfWalked({shelf}, "removing, hiding and unmarking groups");

    groups[0]->SetActive(true);
    ExpectAsIfWalked({shelf}, "showing a group again");
}

TEST_F(PageCacheTest, FramesAreDrawnOnlyWhileSomethingChangesOrSharpens) {
    Engine& engine = Play().GetApp().GetEngine();
    // Scribble's last point already had its frame, so nothing is left to draw.
    Scribble(0);
    EXPECT_FALSE(engine.RunFrame(Player::kFrameSeconds));

    Camera::Main().m_OrthographicSize = 2;
    int drawn = 0;
    for (int frame = 0; frame < 60; ++frame) drawn += engine.RunFrame(Player::kFrameSeconds);
    // More than one frame is drawn, as the picture sharpens after the zoom, yet fewer than half of
    // the 60, so drawing does not go on throughout.
    EXPECT_GT(drawn, 1);
    EXPECT_LT(drawn, 30);
}

}  // namespace
}  // namespace Quorlin

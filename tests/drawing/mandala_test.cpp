/*
 * Plays the drawing scenes as a user would and checks the result: where the copies of a stroke
 * stand, which brushes a string of codes makes, what buttons do, which input events are raised and
 * how queued motions end. Each test opens a real scene or builds a small one, then fetches its
 * managers with The<...>() and drives them by presses, frames or scripts.
 */
#include "drawing/input/object_controller.h"
#include "drawing/mandala/button_actions.h"
#include "drawing/mandala/line_creation_manager.h"
#include "drawing/mandala/spiral_line_manager.h"
#include "frame/app_data.h"
#include "frame/kit/screens.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using MandalaTest = AppTest;
using Level = LineCreationManager::AvailableLevels;
using Action = ButtonEventManager::AvailableButtonActions;

Vec2 OnScreen(Vec2 world) { return Camera::Main().WorldToScreen({world, 0}); }

TEST_F(MandalaTest, CopiesStandWhereTheLevelAndMirrorsPutThem) {
    struct Case {
        Level level;
        int copies;
        bool mirrored;
        Vec2 press;
        int lines;
        Vec2 last;
    };
    // Copies stand a whole number of degrees apart: six give 360 / 6 = 60, so the last is at 5 *
    // 60 = 300, while seven give 51, rounded down, so the last is at 6 * 51 = 306 and not 308.6.
    // With a mirror distance of 3, a press at x = 1 is mirrored to -(1 + 3) = -4, and one at x =
    // -1 to 4. Counts of zero or less draw nothing.
    for (const Case& c : {Case{Level::Freestyle, 6, false, {1, 0}, 6, Direction(300)},
                          {Level::Flower, 7, false, {1, 0}, 7, Direction(306)},
                          {Level::Flower, 1, true, {1, 1}, 2, {-4, 1}},
                          {Level::Flower, 1, true, {-1, 1}, 2, {4, 1}},
                          {Level::Flower, 0, false, {1, 0}, 0, {}},
                          {Level::Flower, -2, true, {1, 0}, 0, {}},
                          {Level::Shapes, 6, false, {1, 0}, 0, {}}}) {
        Play().Open(AppData::MandalaScene);
        auto& pens = The<LineCreationManager>();
        pens.CurtLevel = c.level;
        pens.MirrorMandalas = c.mirrored;
        pens.DistInMirrors = {3, 0, 0};
        pens.SetBrush({.NumberOfStrokes = c.copies, .FilterUIColor = theme::kPink});
        Play().TapAt(OnScreen(c.press));
        ASSERT_EQ(pens.Owner().ChildCount(), c.lines);
        if (c.lines == 0) continue;
        const Object& last = pens.Owner().Child(c.lines - 1);
        EXPECT_LT(glm::distance(Vec2(last.Position()), c.last), 0.01f) << c.copies;
        EXPECT_EQ(last.Get<TrailRenderer>()->LineColor(), theme::kPink);
    }
}

TEST_F(MandalaTest, TheDiscsPensStandAtGrowingSteps) {
    Play().Open(AppData::SpinDiscScene);
    The<SpiralLineManager>().SetBrush({.NumberOfStrokes = 16});
    Play().Down(0, OnScreen({1, 0}));
    ASSERT_EQ(Named("Disc").ChildCount(), 16);
    // The step is 360 / 16 rounded down to 22, and pen n stands at 22 * (1 + 2 + ... + n), less
    // full turns: pen 2 at 22 * 3 = 66, pen 6 at 22 * 21 = 462, which is 102, and pen 15 at 22 *
    // 120 = 2640, which is 120.
    for (const auto& [pen, degrees] : {std::pair{0, 0.0f}, {2, 66}, {6, 102}, {15, 120}}) {
        EXPECT_LT(glm::distance(Vec2(Named("Disc").Child(pen).Position()), Direction(degrees)), 0.01f) << pen;
    }
}

TEST_F(MandalaTest, BrushesAreMadeFromTheCodesThatParse) {
    Build([](Scene& scene) { scene.Add("Brushes").Add<StrokeFilters>().StrokesType.resize(3); });
    auto& brushes = The<StrokeFilters>();
    // A '#' starts a new code even without a space before it, and a code that does not parse is
    // skipped. The three entries put there beforehand must be replaced, not added to, hence a size
    // of 2.
    StrokeColorGenerator{.targetFilter = brushes, .hexcodeStr = "#FF0000 #nonsense#0000FF"}.GenerateStrokeColors();
    ASSERT_EQ(brushes.StrokesType.size(), 2u);
    EXPECT_EQ(brushes.StrokesType[0].FilterName, "FF0000");
    EXPECT_EQ(brushes.StrokesType[1].FilterUIColor, Color::Hex(0x0000ff));
}

TEST_F(MandalaTest, ButtonsTogglePanelsAndReportWhatIsMissing) {
    Build([](Scene& scene) {
        Object& host = scene.Add("Host");
        host.Add<MobileInputManager>();
        host.Add<UIManager2>().AvailableUI = {scene.Add("Panel")};
        Object& button = Canvas::Create("Canvas").AddChild("Button", Anchors::Fill());
        button.Add<Graphic>();
        auto& input = button.Add<ButtonInputManager>(ButtonInputManager::AvailableObjectTypes::UIObject);
        host.Add<ButtonEventManager>().ButtonList = {{input, {Action::SetUI}, 0, true, true},
                                                     {input, {Action::ConfirmFlower}}};
    });
    for (const bool shown : {false, true}) {
        Script("tap Button");
        EXPECT_EQ(The<UIManager2>().AvailableUI[0]->IsActive(), shown);
    }
    auto& row = The<ButtonEventManager>().ButtonList[0];
    // An index past the end of the lists must be reported, not used. The last two actions instead
    // need managers that this scene does not hold. The row is edited in place, so the next tap
    // already follows it.
    row.ActionIndex = 999;
    for (const auto& [action, problem] : {std::pair{Action::SetUI, "no panel"},
                                          {Action::SetScene, "no scene"},
                                          {Action::ChangeDiscColor, "no colours"},
                                          {Action::SpiralUndo, "manager"},
                                          {Action::EnablePalletScroll, "manager"}}) {
        row.CurtActions = {action};
        Script("tap Button");
        EXPECT_TRUE(TookProblem(problem)) << problem;
    }
}

TEST_F(MandalaTest, TouchesAndTheMouseRaiseTheirOwnEvents) {
    // A resting finger is heard as one hold and both of its moves count. The mouse gives four
    // holds, and of its moves by 2 and 1 pixels only one is heard.
    for (const auto& [mouse, expected] : {std::pair{false, "THMME"}, {true, "THHHMHE"}}) {
        Build([mouse = mouse](Scene& scene) {
            auto& input = scene.Add("Input").Add<MobileInputManager>();
            input.isOnPc = true;
            input.supportCrossPlatformTesting = !mouse;
        });
        auto& input = The<MobileInputManager>();
        std::string heard;
        for (const auto& [event, letter] : {std::pair{&input.HasTapped, 'T'},
                                            {&input.HasHeld, 'H'},
                                            {&input.HasMoved, 'M'},
                                            {&input.HasEnded, 'E'}}) {
            event->Subscribe(input, [&heard, letter = letter](const auto&) { heard += letter; });
        }
        Play().Down(0, {100, 100});
        Play().Frame();
        Script("move 0 102 100\nmove 0 103 100\nup 0");
        EXPECT_EQ(heard, expected);
        // The subscribed handlers write to `heard`, which ends with this pass, so the input has to
        // go first.
        input.Owner().DestroyNow();
    }
}

TEST_F(MandalaTest, QueuedMotionsArriveWhileHandlersChangeTheQueue) {
    Build([](Scene& scene) {
        for (const char* name : {"Mover", "Doomed"}) scene.Add(name);
        scene.Add("Queue").Add<ObjectController>();
    });
    auto& queue = The<ObjectController>();
    Object& mover = Named("Mover");
    // With 99 units to go against the mover's 2, this motion is still under way when the mover
    // arrives, so the handler destroys the target of a pending event.
    queue.AddEvent(Named("Doomed"), {.position = Vec3{99, 0, 0}}, 1, false);
    queue.AddEvent(mover, {.position = Vec3{2, 0, 0}}, 4, false);
    queue.OnMovementEnd.Subscribe(queue, [&queue](Object& arrived) {
        Named("Doomed").DestroyNow();
        queue.AddEvent(arrived, {.rotation = Euler({0, 0, 90}), .scale = Vec3(3)}, 10, true);
    });
    Play().Wait(2);
    EXPECT_NEAR(mover.Position().x, 2, 0.2f);
    EXPECT_NEAR(EulerAnglesOf(mover.m_Rotation).z, 90, 0.3f);
    EXPECT_NEAR(mover.m_Scale.x, 3, 0.2f);
    EXPECT_TRUE(queue.FixedActiveEvents.empty());
}

}  // namespace
}  // namespace Quorlin

/*
 * Builds small scenes by hand to check the interface components that need no whole screen: panels
 * that follow the safe area, click and drag handlers, and the frame rate label. Input comes from
 * simulated fingers and results are read from the objects or from a text that the callbacks add
 * to. That text also fixes the order in which the events arrive.
 */
#include "frame/ui/small_components.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "frame/kit/screens.h"
#include "frame/ui/pointer_handlers.h"
#include "frame/ui/safe_area.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

class SmallComponentsTest : public AppTest {};

TEST_F(SmallComponentsTest, SafeAreaPanelsTakeTheirOwnInsetsAndOnlyTheScreenOneIgnoresAChange) {
    using enum DirectionalSafeArea::Type;
    Build([](Scene&) {
        Object& canvas = Canvas::Create("Canvas");
        canvas.AddChild("Screen", Anchors::Fill()).Add<ScreenSafeArea>();
        canvas.AddChild("Width", Anchors::Fill()).Add<SafeWidthArea>();
        canvas.AddChild("Height", Anchors::Fill()).Add<SafeHeightArea>();
        for (const auto& [name, type] : {std::pair{"Top", Top}, {"Bottom", Bottom}, {"Left", Left}, {"Right", Right}})
            canvas.AddChild(name, Anchors::Centered({100, 100})).Add<DirectionalSafeArea>(type);
    });
    // Insets of 10 on the left, 20 at the bottom, 30 on the right and 40 at the top.
    Screen::SetSafeArea({{10, 20}, {1050, 1880}});
    // The safe area changes after the panels were built, so they need a frame to take it up.
    Play().Frame();

    // On a screen of 1080x1920 the width panel is left with 1080 - 10 - 30 = 1040 and the height
    // panel with 1920 - 20 - 40 = 1860. The screen panel keeps its full size.
    const std::pair<const char*, Vec2> sizes[] = {
        {"Screen", {1080, 1920}}, {"Width", {1040, 1920}}, {"Height", {1080, 1860}}, {"Top", {100, 120}},
        {"Bottom", {100, 140}},   {"Left", {110, 100}},    {"Right", {130, 100}}};
    for (const auto& [name, size] : sizes)
        EXPECT_LT(glm::distance(Named(name).ScreenRect().Extent(), size), 0.1f) << name;
}

TEST_F(SmallComponentsTest, ClicksDragsAndTheFrameRateAreReported) {
    std::string heard;
    Build([&](Scene& scene) {
        kit::AddMainCamera(scene, 8);
        Object& target = scene.Add("Target");
        target.Add<CircleCollider2D>(2.0f);
        target.Add<ClickHandler>().OnClick.Subscribe(target, [&](Object&) { heard += "click "; });
        auto& drag = target.Add<DragDropHandler>();
        drag.OnStart.Subscribe(target, [&](Object*, Vec3) { heard += "start "; });
        drag.OnComplete.Subscribe(target, [&](Object*, Vec3 at) { heard += fmt::format("end at {:.0f}", at.x); });
        kit::AddLabel(Canvas::Create("Canvas"), "Rate", Anchors::Top(60), "", 40).Owner().Add<Basecraft::FpsDisplay>();
    });
    Play().TapAt({540, 960});
    // The stroke starts on the target and must count as a drag, not as a second click.
    Play().DrawStroke({{540, 960}, {600, 960}, {660, 960}});
    The<ClickHandler>().DisableClick();
    Play().TapAt({540, 960});
    // The drop is reported at 660, the finger's x in screen pixels and not in world units. The tap
    // after DisableClick adds nothing.
    EXPECT_EQ(heard, "click start end at 660");

    // A little over a second, so that the label has a full second of frames behind it.
    Play().Wait(1.1f);
    EXPECT_EQ(Named("Rate").Get<Label>()->m_Text, "60 FPS");
}

}  // namespace
}  // namespace Quorlin

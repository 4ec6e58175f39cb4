#include "frame/common/widgets.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using UiTest = AppTest;

TEST_F(UiTest, AFlickScrollsAListOnWithoutPressingItsButtonsAndItStopsAtItsEnd) {
    int clicks = 0;
    Build([&](Scene&) {
        auto& list =
            kit::AddScrollList(Canvas::Create("Canvas"), "List", Anchors::Fill(), Axis::Vertical, {400, 400}, {0, 0});
        for (int i = 0; i < 6; ++i) {
            kit::AddRoundButton(list.Content(), std::to_string(i), {}, "Star", kWhite).m_OnClick.Subscribe(list, [&] {
                ++clicks;
            });
        }
    });
    Script("stroke 540 500 540 540 540 580 540 620 540 660");
    const float atRelease = The<ScrollView>().Content().m_Rect.position.y;
    Script("wait 2");
    EXPECT_LT(atRelease, 300);
    EXPECT_NEAR(The<ScrollView>().Content().m_Rect.position.y, 6 * 400 - 1920, 1);
    EXPECT_EQ(clicks, 0);
    Script("tap 0");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AButtonClicksOnlyOnAReleaseOverItButAlwaysReportsTheRelease) {
    std::string journal;
    Build([&](Scene&) {
        Button& button =
            kit::AddRoundButton(Canvas::Create("Canvas"), "Button", Anchors::Centered({200, 200}), "Star", kWhite);
        button.m_OnRelease.Subscribe(button, [&] { journal += "release "; });
        button.m_OnClick.Subscribe(button, [&] { journal += "click"; });
    });
    const std::vector<std::pair<std::string, std::string>> cases{
        {"stroke 540 960 560 990", "release click"},
        {"stroke 540 960 540 1400", "release "},
        {"stroke 540 1400 540 960", ""},
        {"down 0 540 960\ncancel 0", "release "},
        {"down 0 50 50\ndown 1 540 960\nup 1\nup 0", ""},
    };
    for (const auto& [script, expected] : cases) {
        Script(script);
        EXPECT_EQ(std::exchange(journal, ""), expected) << script;
    }
    Input::SetMultiTouch(true);
    Script(cases.back().first);
    EXPECT_EQ(journal, "release click");
}

TEST_F(UiTest, AWholeTapBetweenTwoFramesIsSeenAsAPressAMoveAndARelease) {
    Start();
    for (const auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        Input::Get().ReportTouch(0, phase, Vec2(phase == TouchPhase::Began ? 10 : 20));
    }
    for (const auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        Play().Frame();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    EXPECT_TRUE(Input::PointerWentUp());
}

}  // namespace
}  // namespace Quorlin

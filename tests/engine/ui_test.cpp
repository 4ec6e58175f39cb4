/*
 * Drives widgets with scripted touches and checks their layout, scrolling and callbacks. Build
 * makes a small scene, Script plays strokes, taps and waits on it, and the tests then read the
 * widgets themselves or what their callbacks recorded. The last test feeds Input directly and
 * looks at it frame by frame.
 */
#include "engine/ui/scroll_lists.h"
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
    // Six items of 400 are 2400 high, 480 more than the view of 1920, so the list rests there. The
    // finger itself went only 160, and less than 300 at release shows that the list ran on
    // afterwards.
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
    // The button spans 440 to 640 by 860 to 1060. A press and a release both inside make a click;
    // leaving or a cancel gives a bare release, and a press begun outside gives neither. In the
    // last case the first finger holds the pointer, so the second counts for nothing.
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
    // With multi-touch on, the second finger of the same script presses the button.
    Input::SetMultiTouch(true);
    Script(cases.back().first);
    EXPECT_EQ(journal, "release click");
}

TEST_F(UiTest, AnEndlessRowThatFillsItsViewShowsOnlyWholeItemsWhileOneRestsInTheMiddle) {
    // (view width, items spread, distance between items)
    const std::vector<std::tuple<float, bool, float>> cases{
        {864, true, 864 / 5.0f}, {1080, true, 216}, {1440, true, 1440 / 7.0f}, {150, true, 150}, {864, false, 200}};
    // Items 200 apart are spread to the nearest odd number that fills the view: 864 / 200 = 4.32
    // gives 5 and 1440 / 200 = 7.2 gives 7, so one can rest in the middle with whole ones beside
    // it.
    for (const auto& [width, fills, spacing] : cases) {
        Build([&](Scene&) {
            Object& bar = Canvas::Create("Canvas").AddChild("Bar", Anchors::At(Anchor::kCenter, {0, 0}, {width, 200}));
            Object& row = bar.AddChild("Row", Anchors::Fill());
            for (int i = 0; i < 11; ++i) row.AddChild(std::to_string(i), Anchors::Centered({200, 200}));
            auto& snap = bar.Add<ScrollSnap>(row);
            bar.Add<InfiniteScroll>(snap, 200.0f).m_FillsView = fills;
        });
        Script("wait 0.1");
        EXPECT_NEAR(The<InfiniteScroll>().Spacing(), spacing, 0.01f) << width;
        // The first item rests at the left edge, so a whole number of items lies across the view.
        const float edge = The<ScrollSnap>().Content().Children().front()->ScreenRect().Center().x - spacing / 2;
        EXPECT_NEAR(edge, 540 - width / 2, 0.01f) << width;
    }
}

TEST_F(UiTest, ASliderTooNarrowForItsIconGivesTheTrackItsRoom) {
    // (slider width, whether it shows its icon, the track's length)
    const std::vector<std::tuple<float, bool, float>> cases{{700, true, 480}, {420, true, 200}, {300, false, 212}};
    // With its icon the slider keeps 220 from the track, which at a width of 300 would leave 80;
    // without it 88 go, which leaves 212.
    for (const auto& [width, icon, track] : cases) {
        Build([&](Scene&) {
            kit::AddSlider(Canvas::Create("Canvas"), "Slider", Anchors::Centered({width, 130}), "Spin", 0, 1, 0.5f);
        });
        Script("wait 0.1");
        EXPECT_EQ(World::Find("Icon") != nullptr, icon) << width;
        EXPECT_NEAR(The<Slider>().m_Track->ScreenRect().Width(), track, 0.5f) << width;
    }
}

TEST_F(UiTest, AWholeTapBetweenTwoFramesIsSeenAsAPressAMoveAndARelease) {
    Start();
    // All three reports arrive before any frame runs; they must be handed out one a frame, not
    // folded into the last.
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

/*
 * Opens the colouring screen in three window shapes and pages through its colour strip, checking
 * at each stop that no swatch is cut by the strip's edge.
 */
#include "frame/kit/strip.h"

#include "frame/app_data.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

class StripTest : public AppTest {};

TEST_F(StripTest, AColourStripShowsWholeSwatchesAtEveryShapeAtItsStartAfterAPageAndAtItsEnd) {
    for (const Size window : {Size{432, 960}, Size{540, 960}, Size{720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        m_WindowSize = window;
        Start(AppData::Homescreen);
        Script("page Blank - BlankPage 1\nopen GameScene");
        const ScrollView& view = The<kit::Strip>().View();
        const Rect shown = view.Owner().ScreenRect();
        // The first step looks at the strip as it opens; the four taps then page it on, with a
        // second for each to come to rest.
        for (const char* step : {"wait 0.1", "tap ArrowRight\nwait 1", "tap ArrowRight\nwait 1",
                                 "tap ArrowRight\nwait 1", "tap ArrowRight\nwait 1"}) {
            Script(step);
            int whole = 0;
            for (const auto& swatch : view.Content().Children()) {
                const Rect rect = swatch->ScreenRect(), inside = rect.Intersection(shown);
                // Half a pixel is allowed for rounding on both sides: a swatch 80 wide is hidden
                // with 0.4 showing, whole with 79.6, and cut with 40.
                const bool hidden = inside.IsEmpty() || inside.Width() < 0.5f;
                EXPECT_TRUE(hidden || inside.Width() > rect.Width() - 0.5f) << swatch->m_Name << " cut after " << step;
                whole += hidden ? 0 : 1;
            }
            EXPECT_GE(whole, 4) << step;
        }
    }
}

}  // namespace
}  // namespace Quorlin

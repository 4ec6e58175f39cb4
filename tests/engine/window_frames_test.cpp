#include "engine/render/renderer.h"
#include "frame/app_data.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using WindowFramesTest = AppTest;

/// Frames that repaint only what moved must leave the window as a whole repaint would.
TEST_F(WindowFramesTest, RepaintingOnlyWhatMovedLeavesTheWholePicture) {
    Start();
    for (const char* scene : {AppData::ColoringPagesSelectionScreen, AppData::Homescreen}) {
        Play().Open(scene);
        Renderer& renderer = Renderer::Get();
        int drawn = 0;
        for (int frame = 1; frame <= 40; ++frame) {
            Play().Frame();
            drawn += renderer.DrawFrame() ? 1 : 0;
            if (frame % 10 != 0) continue;
            const Bitmap shown = Renderer::ShownPicture(), whole = Play().Shot();
            ASSERT_EQ(shown.Dimensions(), whole.Dimensions()) << scene;
            size_t differing = 0;
            for (size_t i = 0; i < shown.Pixels().size(); ++i) {
                const Rgba a = shown.Pixels()[i], b = whole.Pixels()[i];
                differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
            }
            EXPECT_EQ(differing, 0u) << scene << " after " << frame << " frames";
        }
        EXPECT_GT(drawn, 20) << scene << " moves by itself";
    }
}

}  // namespace
}  // namespace Quorlin

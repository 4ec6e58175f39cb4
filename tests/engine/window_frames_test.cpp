#include "engine/render/renderer.h"
#include "frame/app_data.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using WindowFramesTest = AppTest;

/// Frames that repaint only what moved must leave the window as a whole repaint of the same moment would, whether they
/// paint into a kept picture or straight into a window that keeps its own; and a screen that moves by itself in a few
/// places must be repainted only there. What a frame keeps of the steps beneath the moving ones must follow a change in
/// them.
TEST_F(WindowFramesTest, RepaintingOnlyWhatMovedLeavesTheWholePicture) {
    struct Case {
        const char* name;
        std::string opening;
        /// The most of the window that a frame may repaint straight into it.
        float mostShare;
        /// Done halfway through the frames.
        std::string halfway{};
    };
    const std::vector<Case> cases{
        {"picker", fmt::format("open {}", AppData::ColoringPagesSelectionScreen), 0.02f},
        {"home", fmt::format("open {}", AppData::Homescreen), 0.45f},
        {"empty spin disc", fmt::format("open {}\nwait 1", AppData::SpinDiscScene), 0.06f},
        {"spin disc with a stroke",
         fmt::format("open {}\nwait 1\nstroke 384 1103 464 1163 544 1103", AppData::SpinDiscScene), 0.15f},
        {"turning spin-mandala page with a stroke",
         "page MagicalColoring SpiralMandala SpiralPage 1\nopen GameScene\nwait 1\n"
         "stroke 400 800 520 900 640 840 700 1000\nwait 1",
         0.15f},
        {"spin disc given another colour as it turns", fmt::format("open {}\nwait 1", AppData::SpinDiscScene), 0.6f,
         "tap Background"},
    };
    for (const bool inWindow : {true, false}) {
        // Afresh, as some hints show only once in a run.
        Start();
        Renderer& renderer = Renderer::Get();
        renderer.KeepInWindow(inWindow);
        for (const Case& screen : cases) {
            const std::string name = fmt::format("{}, {}", screen.name, inWindow ? "in the window" : "kept apart");
            Script(screen.opening);
            int drawn = 0, partial = 0;
            float mostShare = 0;
            for (int frame = 1; frame <= 40; ++frame) {
                if (frame == 21 && !screen.halfway.empty()) Script(screen.halfway);
                Play().Frame();
                if (!renderer.DrawFrame()) continue;
                ++drawn;
                float area = 0;
                for (const Rect& part : renderer.LastChanges()) area += part.Width() * part.Height();
                if (frame > 1) mostShare = std::max(mostShare, area / (m_WindowSize.x * m_WindowSize.y));
                const Bitmap shown = Renderer::ShownPicture();
                partial += !shown.Pixels().empty() && (!inWindow || !renderer.LastChanges().empty()) ? 1 : 0;
                if (frame % 10 != 0 || shown.Pixels().empty()) continue;
                // The same picture painted whole where the frame went, so that both are read back alike.
                Bitmap whole = Play().Shot();
                if (inWindow) {
                    renderer.SetWindowSize(m_WindowSize);
                    EXPECT_TRUE(renderer.DrawFrame());
                    EXPECT_TRUE(renderer.LastChanges().empty());
                    whole = Renderer::ShownPicture();
                }
                ASSERT_EQ(shown.Dimensions(), whole.Dimensions()) << name << " after " << frame << " frames";
                // Mesa on the CPU takes a quicker way through the parts that a pass covers whole, which may round a
                // channel the other way where a pass cuts across a line.
                constexpr int kTolerance = 1;
                size_t differing = 0;
                for (size_t i = 0; i < shown.Pixels().size(); ++i) {
                    const Rgba a = shown.Pixels()[i], b = whole.Pixels()[i];
                    differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kTolerance;
                }
                EXPECT_EQ(differing, 0u) << name << " after " << frame << " frames";
            }
            EXPECT_GT(drawn, 20) << name << " moves by itself";
            EXPECT_LE(mostShare, screen.mostShare) << name << " repaints only around what moves";
            EXPECT_GT(partial, drawn * 3 / 4) << name << " repaints only the parts that move";
        }
    }
}

}  // namespace
}  // namespace Quorlin

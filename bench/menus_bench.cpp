/*
 * Opens a list of screens in turn within one app, lets each settle for two seconds and times
 * frames with no input. It uses IdleFrame, which does not force drawing, so a screen that keeps
 * redrawing shows up against the floor.
 */
#include "bench.h"
#include "frame/app_data.h"

namespace Quorlin {
namespace {

/// A screen that nobody touches should cost next to nothing.
const bench::Case kMenus("IdleMenus", [](bench::Run& run) {
    constexpr int kFrames = 60;
    for (const char* scene :
         {AppData::Homescreen, AppData::CategorySelectionScreen, AppData::BlankPagesSelectionScreen,
          AppData::ColoringPagesSelectionScreen, AppData::SpiralSelectionScreen, AppData::VozizoviSelectionScreen,
          AppData::DrawAndDriveSelectionScreen, AppData::SettingsScreen, AppData::SpinDiscScene}) {
        run.player.Open(scene);
        run.player.Wait(2);
        run.ReportAgainstFloor(
            fmt::format("an idle frame of {} / floor", scene), [&] { return run.IdleFrame(kFrames); }, 1);
    }
});

}  // namespace
}  // namespace Quorlin

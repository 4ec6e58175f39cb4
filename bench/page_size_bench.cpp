#include "bench.h"
#include "drawing/game_scene_handler.h"
#include "drawing/page_file.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

#include <ranges>

namespace Quorlin {
namespace {

constexpr int kPoints = 20, kFrames = 60;

/// QUORLIN_BENCH_PAGES=10,100 measures only those.
std::vector<int> PageSizes() {
    std::vector<int> sizes{0};
    const char* chosen = std::getenv("QUORLIN_BENCH_PAGES");
    for (const std::string& part : Split(chosen ? chosen : "10,100,1000,10000", ',')) sizes.push_back(std::stoi(part));
    return sizes;
}

double Slowest(std::vector<double> times) { return times.empty() ? 0 : std::ranges::max(times); }

double DrawingFrame(bench::Run& run) { return run.CircleFrame(kFrames, 4); }

const bench::Case kPages("PageSizes", [](bench::Run& run) {
    Player& player = run.player;
    AppData::SelectedCategory = SpritesData::Category::MagicalColoring;
    AppData::MainCategory = "";
    AppData::SelectedScrivelImage = "MagicalColoring1";
    double emptyIdle = 0, emptyDrawing = 0, emptyLoading = 0, smallestSaving = 0;
    for (const int groups : PageSizes()) {
        PageFile::OfSelectedPage().Save(bench::CurlingPage(groups, kPoints));
        player.TakeFrameTimes();
        // Restoring takes a frame a group.
        player.Open(AppData::GameScene, 60 + static_cast<float>(groups) * Player::kFrameSeconds * 2);
        const double loading = Slowest(player.TakeFrameTimes());
        player.Wait(1);
        std::vector<double> idle, drawing;
        run.ReportAgainstFloor(
            fmt::format("an untouched page of {} groups / floor", groups),
            [&] { return idle.emplace_back(run.IdleFrame(kFrames)); }, 1);
        for (int round = 0; round < bench::Run::kRounds; ++round) drawing.push_back(DrawingFrame(run));
        if (groups == 0) {
            emptyIdle = bench::Median(idle);
            emptyDrawing = bench::Median(drawing);
            emptyLoading = loading;
            continue;
        }
        run.Report(fmt::format("an untouched page of {} groups / an empty page", groups), bench::Median(idle),
                   emptyIdle, 1.5);
        run.Report(fmt::format("drawing on a page of {} groups / on an empty page", groups), bench::Median(drawing),
                   emptyDrawing, 1.5);
        World::FindComponent<GameSceneHandler>()->OnBack();
        player.Wait(1.5f);
        const double saving = Slowest(player.TakeFrameTimes());
        player.Tap("No");
        if (smallestSaving == 0) smallestSaving = saving;
        run.Report(fmt::format("the longest frame of saving {} groups / of saving the first page", groups), saving,
                   smallestSaving, 1.5);
        run.Report(fmt::format("the longest frame of loading {} groups / of opening an empty page", groups), loading,
                   emptyLoading, 1.5);
    }
});

}  // namespace
}  // namespace Quorlin

#include "bench.h"
#include "drawing/game_scene_handler.h"
#include "drawing/page_file.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

#include <ranges>

namespace Quorlin {
namespace {

constexpr int kPoints = 20, kFrames = 60;
/// A replay draws a point a frame, so one of 1,000 groups takes six minutes at its pace, and one of 10,000 an hour.
constexpr int kLargestReplay = 100;

/// QUORLIN_BENCH_PAGES=10,100 measures only those.
std::vector<int> PageSizes() {
    std::vector<int> sizes{0};
    const char* chosen = std::getenv("QUORLIN_BENCH_PAGES");
    for (const std::string& part : Split(chosen ? chosen : "10,100,1000,10000", ',')) sizes.push_back(std::stoi(part));
    return sizes;
}

double Slowest(std::vector<double> times) { return times.empty() ? 0 : std::ranges::max(times); }

double DrawingFrame(bench::Run& run) { return run.CircleFrame(kFrames, 4); }

/// The milliseconds that these frames would take in the window, where none comes sooner than the display's next.
double AtTheDisplaysPace(const std::vector<double>& times) {
    constexpr double kFrameMilliseconds = 1000.0 * Player::kFrameSeconds;
    double total = 0;
    for (const double time : times) total += std::max(time, kFrameMilliseconds);
    return total;
}

double FramesOfMilliseconds(double frames) { return frames * 1000.0 * Player::kFrameSeconds; }

/// Presses finish and waits for the replay; returns the frames from the press to its end.
std::vector<double> Replay(Player& player, int groups) {
    bool replayed = false;
    auto& handler = *World::FindComponent<GameSceneHandler>();
    handler.m_Replayed.Subscribe(handler, [&] { replayed = true; });
    player.TakeFrameTimes();
    handler.On_Game_Complete();
    player.WaitFor([&] { return replayed; }, "the replay",
                   60 + static_cast<float>(groups * (kPoints + 2)) * Player::kFrameSeconds * 2);
    return player.TakeFrameTimes();
}

const bench::Case kPages("PageSizes", [](bench::Run& run) {
    Player& player = run.player;
    AppData::SelectedCategory = SpritesData::Category::MagicalColoring;
    AppData::MainCategory = "";
    AppData::SelectedScrivelImage = "MagicalColoring1";
    double emptyIdle = 0, emptyDrawing = 0, emptyLoading = 0, smallestSaving = 0, emptyOpening = 0;
    double smallestReplay = 0;
    int smallestGroups = 0;
    for (const int groups : PageSizes()) {
        PageFile::OfSelectedPage().Save(bench::CurlingPage(groups, kPoints));
        player.TakeFrameTimes();
        // Restoring takes a frame a group.
        player.Open(AppData::GameScene, 60 + static_cast<float>(groups) * Player::kFrameSeconds * 2);
        const std::vector<double> opening = player.TakeFrameTimes();
        const double loading = Slowest(opening);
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
            emptyOpening = static_cast<double>(opening.size());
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
        // The pace: an empty page's opening and a frame a group, none slower than the display's.
        run.Report(fmt::format("restoring {} groups, at the display's pace / a frame a group", groups),
                   AtTheDisplaysPace(opening), FramesOfMilliseconds(emptyOpening + groups), 1.1);
        if (groups > kLargestReplay) continue;
        const std::vector<double> replay = Replay(player, groups);
        run.Report(fmt::format("replaying {} groups, at the display's pace / its frames", groups),
                   AtTheDisplaysPace(replay), FramesOfMilliseconds(static_cast<double>(replay.size())), 1.1);
        // Beyond the save before it, a replay takes a frame a point.
        if (smallestReplay == 0) {
            smallestReplay = static_cast<double>(replay.size());
            smallestGroups = groups;
            continue;
        }
        run.Report(fmt::format("the frames that {} groups add to a replay of {} / their points",
                               groups - smallestGroups, smallestGroups),
                   static_cast<double>(replay.size()) - smallestReplay, (groups - smallestGroups) * double(kPoints),
                   1.1);
    }
});

}  // namespace
}  // namespace Quorlin

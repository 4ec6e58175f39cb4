/*
 * Measures what saving and loading a large page costs the main thread, for two page sizes.
 * MeasurePageFiles writes a generated page, loads it through the scene, times the untouched page
 * and the parts of a save, and finally saves by going back. The case then sets those times against
 * each other. The steps share one app and one page file, so their order matters: the load needs
 * the file, and the later timings need the page fully restored.
 */
#include "page_files.h"

#include "drawing/game_scene_handler.h"
#include "frame/save_screenshot.h"

namespace Quorlin::bench {
namespace {

constexpr int kTrails = 4, kPoints = 30;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The first frame is always run.
double LongestFrameUntil(Player& player, const std::function<bool()>& done) {
    double longest = player.Frame();
    while (!done()) longest = std::max(longest, player.Frame());
    return longest;
}

const Case kPageFiles("PageFiles", [](Run& run) {
    for (const int groups : {1000, 10'000}) {
        const auto frames = MeasurePageFiles(run, groups);
        run.Report(fmt::format("longest frame of saving {} groups / the save in one frame", groups), frames.save,
                   frames.saveInOneFrame, 0.1);
        run.Report(fmt::format("longest frame of loading {} groups / the load in one frame", groups), frames.load,
                   frames.loadInOneFrame, 1);
        run.Report(fmt::format("longest frame of saving {} groups / of the page untouched", groups), frames.save,
                   frames.untouched, 1.5);
        // These are set against the median untouched frame with a limit of 1, so a save may cost
        // the main thread at most one ordinary frame more.
        const std::pair<const char*, double> againstUntouched[]{
            {"main thread's part of saving", frames.saveOnMainThread},
            {"its snapshot,", frames.snapshot},
            {"its thumbnail,", frames.thumbnail}};
        for (const auto& [what, milliseconds] : againstUntouched) {
            run.Report(fmt::format("{} {} groups / a frame of the page untouched", what, groups), milliseconds,
                       frames.untouchedMedian, 1);
        }
        run.Report(fmt::format("the frame after it, {} groups / a frame of the page untouched", groups),
                   frames.frameAfterIt, frames.untouchedMedian, 1.5);
    }
});

}  // namespace

PageFileFrames MeasurePageFiles(Run& run, int groups) {
    Player& player = run.player;
    AppData::SelectedCategory = SpritesData::Category::Blank;
    AppData::MainCategory = "";
    AppData::SelectedScrivelImage = "BlankPage 1";
    const PageFile file = PageFile::OfSelectedPage();
    // Looked up afresh at each call, because loading the scene brings in a new page. It can be
    // null until then, so the first wait checks it before asking for its groups.
    const auto shown = [] { return World::FindComponent<Page>(); };
    PageFileFrames frames;
    const SceneData page = CurlingPage(groups, kPoints, kTrails);
    if (!file.Save(page)) throw std::runtime_error("the page cannot be written");
    frames.loadInOneFrame = Milliseconds([&] { (void)file.Load(); });
    // Restoring draws nothing, so that the big pages come back within the run.
    player.GetApp().GetEngine().m_Draws = false;
    Scenes::Load(AppData::GameScene);
    // Stops at the first restored group, which keeps the rest of the restore out of the load time.
    // The loop after it runs the remaining frames untimed.
    frames.load = LongestFrameUntil(player, [&] { return shown() && shown()->GroupCount() > 0; });
    while (shown()->GroupCount() < groups) player.Frame();
    player.Wait(1);
    // Drawing has to be back on before the timings below, or the untouched frames would look too
    // cheap to compare with.
    player.GetApp().GetEngine().m_Draws = true;

    auto& handler = *World::FindComponent<GameSceneHandler>();
    Camera& camera = *handler.m_ScreenShotCamera;
    // Does the thumbnail, the snapshot and the writing in one go, as the yardstick for the save
    // that is spread over frames.
    frames.saveInOneFrame = Milliseconds([&] {
        const Bitmap thumbnail = SaveScreenshot::Render(camera, {.offset = {0.1f, -0.1f}});
        (void)file.Save(shown()->Snapshot(), thumbnail);
    });
    constexpr int kFrames = 90;
    const auto longestOf = [&] {
        double longest = 0;
        for (int frame = 0; frame < kFrames; ++frame) longest = std::max(longest, player.Frame());
        return longest;
    };
    frames.untouched = longestOf();
    frames.untouchedMedian = run.MedianFrame(kFrames);
    std::vector<double> snapshots, thumbnails, saves;
    for (int round = 0; round < Run::kRounds; ++round) {
        // Kept beyond the timing, as the file worker takes it.
        PageSnapshot snapshot;
        snapshots.push_back(Milliseconds([&] { snapshot = shown()->SnapshotToSave(); }));
        thumbnails.push_back(Milliseconds([&] { (void)PageFile::TakeThumbnail(camera); }));
        // Summed within the round, so the median belongs to a whole save. Snapshots of 1, 2, 9 and
        // thumbnails of 5, 1, 1 give sums of 6, 3, 10 and a median of 6, while the separate
        // medians add up to 3.
        saves.push_back(snapshots.back() + thumbnails.back());
        const double frame = player.Frame();
        if (round == 0) frames.frameAfterIt = frame;
    }
    frames.saveOnMainThread = Median(saves);
    frames.snapshot = Median(snapshots);
    frames.thumbnail = Median(thumbnails);
    handler.OnBack();
    // Takes as many frames as the untouched measurement did, since a longest frame tends to grow
    // with the number of frames looked at.
    frames.save = longestOf();
    player.Tap("No");
    return frames;
}

}  // namespace Quorlin::bench

/*
 * Times one heavy page through drawing, panning, zooming, saving, undoing and spinning, all in one
 * app and in that order. Steps build on each other: drawing adds strokes to the page that later
 * steps use, and the undo step works on what is there by then. Most rows are set against the
 * floor, while drawing and undo are also set against another time of the page.
 */
#include "bench.h"
#include "drawing/game_scene_handler.h"

namespace Quorlin {
namespace {

constexpr int kGroups = 200, kPoints = 100;
constexpr int kFrames = 90;

SceneData HeavyPage() { return bench::CurlingPage(kGroups, kPoints); }

void OpenPage(Player& player, const std::string& activity, const SceneData& drawing) {
    AppData::SelectedCategory = SpritesData::Category::MagicalColoring;
    AppData::MainCategory = activity;
    AppData::SelectedScrivelImage = "MagicalColoring1";
    // An empty drawing writes nothing, so a save already on disk would stay. That is why the empty
    // page is measured before the heavy one is saved.
    if (!drawing.IsEmpty()) PageFile::OfSelectedPage().Save(drawing);
    player.Open(AppData::GameScene);
    player.Wait(1);
}

double DrawingFrame(bench::Run& run) { return run.CircleFrame(kFrames, 1); }

double SlowestFrame(Player& player, int frames) {
    double slowest = 0;
    for (int frame = 0; frame < frames; ++frame) slowest = std::max(slowest, player.Frame());
    return slowest;
}

const bench::Case kPage("Page", [](bench::Run& run) {
    Player& player = run.player;
    OpenPage(player, "", {});
    std::vector<double> onEmpty;
    onEmpty.reserve(bench::Run::kRounds);
    for (int round = 0; round < bench::Run::kRounds; ++round) onEmpty.push_back(DrawingFrame(run));
    OpenPage(player, "", HeavyPage());
    std::vector<double> onHeavy;
    // The callback keeps each round's time in onHeavy, so the next report reuses the same strokes
    // instead of drawing more.
    run.ReportAgainstFloor(
        "drawing on the heavy page / floor", [&] { return onHeavy.emplace_back(DrawingFrame(run)); }, 4);
    run.Report("drawing on the heavy page / on an empty page", bench::Median(onHeavy), bench::Median(onEmpty), 1.5);

    Camera& camera = Camera::Main();
    const auto pan = [&](int frame) { camera.Owner().SetPosition(Direction(static_cast<float>(frame) * 4) * 2.5f); };
    // Goes from 8 at frame 0 to about 2.07 at frame 89.
    const auto zoom = [&](int frame) { camera.m_OrthographicSize = 8 - 6.0f * static_cast<float>(frame) / kFrames; };
    run.ReportAgainstFloor(
        "panning the heavy page / floor", [&] { return run.MedianFrame(kFrames, pan); }, 5);
    run.ReportAgainstFloor(
        "zooming the heavy page / floor", [&] { return run.MedianFrame(kFrames, zoom); }, 5);

    auto& handler = *World::FindComponent<GameSceneHandler>();
    handler.OnBack();
    const double saving = SlowestFrame(player, 70);
    // The save happened once, so each round returns the same number and just the floor is measured
    // anew.
    run.ReportAgainstFloor(
        "the frame that saves the heavy page / floor", [&] { return saving; }, 80);
    player.Tap("No");

    // Without this the next frame could reuse cached drawing and would be too cheap to stand for a
    // full redraw.
    Renderer::Get().DropCaches();
    const double wholePage = run.MedianFrame(1);
    double slowestUndo = 0;
    for (int undo = 0; undo < 10; ++undo) {
        handler.UndoTrail();
        slowestUndo = std::max(slowestUndo, SlowestFrame(player, 5));
    }
    run.Report("slowest of ten undos / redrawing the heavy page", slowestUndo, wholePage, 0.25);

    OpenPage(player, "SpiralMandala", HeavyPage());
    run.ReportAgainstFloor(
        "spinning the heavy page / floor", [&] { return run.MedianFrame(kFrames); }, 5);
});

}  // namespace
}  // namespace Quorlin

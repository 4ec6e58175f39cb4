#include "bench.h"
#include "drawing/game_scene_handler.h"

namespace Quorlin {
namespace {

constexpr int kGroups = 200, kTrails = 8, kPoints = 100;
constexpr int kFrames = 90;

/// Curling strokes all over the page, in all colours, at the pace of a finger.
SceneData HeavyPage() {
    Dice dice(7);
    const auto colors = AllColorNames();
    SceneData page;
    for (int group = 0; group < kGroups; ++group) {
        MandalaLines& lines = page.mandalaLinesData.emplace_back();
        lines.parentName = fmt::format("Lines_{}", group);
        const std::string& color = colors[group % colors.size()];
        lines.trailData.assign(kTrails, {.prefabName = color, .color = color, .widthMultiplier = 0.4f});
        Vec2 point = Direction(dice.Range(0.0f, 360.0f)) * dice.Range(0.5f, 5.0f);
        float heading = dice.Range(0.0f, 360.0f);
        const float curl = dice.Range(-6.0f, 6.0f);
        for (int i = 0; i < kPoints; ++i) {
            point += Direction(heading += curl + dice.Range(-6.0f, 6.0f)) * 0.05f;
            const auto copies = LineManager::GetPoints({point, 0}, kTrails);
            for (int trail = 0; trail < kTrails; ++trail) {
                lines.trailData[trail].positions.push_back(lines.trailData[trail].objectPosition = copies[trail]);
            }
        }
    }
    return page;
}

void OpenPage(Player& player, const std::string& activity, const SceneData& drawing) {
    AppData::SelectedCategory = SpritesData::Category::MagicalColoring;
    AppData::MainCategory = activity;
    AppData::SelectedScrivelImage = "MagicalColoring1";
    if (!drawing.IsEmpty()) PageFile::OfSelectedPage().Save(drawing);
    player.Open(AppData::GameScene);
    player.Wait(1);
}

double DrawingFrame(bench::Run& run) {
    const auto place = [](int frame) { return Vec2{540, 960} + Direction(static_cast<float>(frame)) * 350.0f; };
    run.player.Down(0, place(0));
    const double median =
        run.MedianFrame(kFrames, [&](int frame) { Input::Get().ReportTouch(0, TouchPhase::Moved, place(frame + 1)); });
    run.player.Up(0);
    run.player.Wait(0.5f);
    return median;
}

double SlowestFrame(Player& player, int frames) {
    double slowest = 0;
    for (int frame = 0; frame < frames; ++frame) slowest = std::max(slowest, player.Frame());
    return slowest;
}

const bench::Case kPage("Page", [](bench::Run& run) {
    Player& player = run.player;
    OpenPage(player, "", {});
    const double onEmpty = DrawingFrame(run);
    OpenPage(player, "", HeavyPage());
    const double onHeavy = DrawingFrame(run);
    const double floor = run.Floor();
    run.Report("drawing on the heavy page / on an empty page", onHeavy, onEmpty, 1.5);
    run.Report("drawing on the heavy page / floor", onHeavy, floor, 4);

    Camera& camera = Camera::Main();
    const auto pan = [&](int frame) { camera.Owner().SetPosition(Direction(static_cast<float>(frame) * 4) * 2.5f); };
    const auto zoom = [&](int frame) { camera.m_OrthographicSize = 8 - 6.0f * static_cast<float>(frame) / kFrames; };
    run.Report("panning the heavy page / floor", run.MedianFrame(kFrames, pan), floor, 5);
    run.Report("zooming the heavy page / floor", run.MedianFrame(kFrames, zoom), floor, 5);

    auto& handler = *World::FindComponent<GameSceneHandler>();
    handler.OnBack();
    run.Report("the frame that saves the heavy page / floor", SlowestFrame(player, 70), floor, 80);
    player.Tap("No");

    Renderer::Get().DropCaches();
    const double wholePage = run.MedianFrame(1);
    double slowestUndo = 0;
    for (int undo = 0; undo < 10; ++undo) {
        handler.UndoTrail();
        slowestUndo = std::max(slowestUndo, SlowestFrame(player, 5));
    }
    run.Report("slowest of ten undos / redrawing the heavy page", slowestUndo, wholePage, 0.25);

    OpenPage(player, "SpiralMandala", HeavyPage());
    run.Report("spinning the heavy page / floor", run.MedianFrame(kFrames), floor, 5);
});

}  // namespace
}  // namespace Quorlin

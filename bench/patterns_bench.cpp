#include "activities/particle_brush/particle_brush_manager.h"
#include "activities/vozizovi/extend_line.h"
#include "activities/vozizovi/vozizovi_curve.h"
#include "bench.h"
#include "engine/core/random.h"
#include "frame/app_data.h"
#include "frame/brushes.h"
#include "frame/line_record.h"

namespace Quorlin {
namespace {

constexpr int kFrames = 60;

/// Runs frames that are not measured, and so need not be drawn.
void Skip(bench::Run& run, int seconds, const std::function<void(int)>& before = {}) {
    Engine& engine = run.player.GetApp().GetEngine();
    engine.m_Draws = false;
    run.MedianFrame(seconds * kFrames, before);
    engine.m_Draws = true;
}

/// Twenty figures, each eight copies of a curling stroke of a hundred steps.
SaveFile HeavyFigures() {
    constexpr int kFigures = 20, kCopies = 8, kSteps = 100;
    Dice dice(3);
    const auto colors = AllColorNames();
    SaveFile file;
    for (int figure = 0; figure < kFigures; ++figure) {
        std::vector<Vec3> stroke{Vec3(0)};
        float heading = 0;
        const float curl = dice.Range(2.5f, 7.0f);
        for (int step = 0; step < kSteps; ++step) {
            stroke.push_back(stroke.back() + Vec3(Direction(heading += curl + dice.Range(-4.0f, 4.0f)) * 0.11f, 0));
        }
        Line& line = file.lines.emplace_back();
        line.positions = ExtendLine::Replicate(stroke, kCopies);
        line.width = WidthCurve::Of(1);
        file.mats.push_back(colors[figure % colors.size()]);
        file.objNum.push_back(kCopies);
    }
    return file;
}

const bench::Case kFigures("Figures", [](bench::Run& run) {
    AppData::SelectedScrivelImage = "VozizoviPage 1";
    HeavyFigures().Write(VozizoviCurve::FigureFile(AppData::SelectedScrivelImage));
    run.player.Open(AppData::Vozizovi);
    // Until the last of them has begun to spin.
    Skip(run, 6);
    run.ReportAgainstFloor(
        "20 spinning figures of 800 points / floor", [&] { return run.MedianFrame(kFrames); }, 8);
});

const bench::Case kEffects("Effects", [](bench::Run& run) {
    run.player.Open(AppData::TrailSelectionScreen);
    const auto& brush = *World::FindComponent<ParticlBrushManager>();
    for (int i = 0; i < 300; ++i) {
        const Vec3 place{Random::Range(-4.0f, 4.0f), Random::Range(-6.0f, 6.0f), 0};
        Random::Pick(brush._particleEffects).Instantiate(place, brush._spawnedObjectsParent.Get());
    }
    Skip(run, 2);
    run.ReportAgainstFloor(
        "300 sprayed effects / floor", [&] { return run.MedianFrame(kFrames); }, 8);
});

/// A finger that wanders about `middle`, by default over the middle of the screen, one move a frame.
std::function<void(int)> Wandering(Vec2 middle = {540, 960}, float reach = 1) {
    return [time = 0.0f, middle, reach](int) mutable {
        time += Player::kFrameSeconds;
        Input::Get().ReportTouch(0, TouchPhase::Moved,
                                 middle + reach * Vec2{420 * std::sin(time * 1.3f), 600 * std::sin(time * 0.83f)});
    };
}

const bench::Case kSpraying("Spraying", [](bench::Run& run) {
    // The moving effects grow to their limit over about 35 seconds and are baked into the page from then on, so the
    // first minute's rounds are taken in its last 20 seconds, with as many effects on the screen as ten minutes on.
    constexpr int kMinutes = 10, kFirstRoundAt = 40, kSecondsApart = 4;
    run.player.Open(AppData::TrailSelectionScreen);
    const auto wander = Wandering();
    run.player.Down(0, {540, 960});
    Skip(run, kFirstRoundAt - kSecondsApart, wander);
    std::vector<double> first;
    run.ReportAgainstFloor(
        "spraying at the end of the first minute / floor",
        [&] {
            Skip(run, kSecondsApart, wander);
            return first.emplace_back(run.MedianFrame(kFrames / bench::Run::kRounds, wander));
        },
        8);
    Skip(run, 60 * kMinutes - kFirstRoundAt - kSecondsApart * (bench::Run::kRounds - 1), wander);
    run.Report("spraying after ten minutes / at the end of the first minute", run.MedianFrame(kFrames, wander),
               bench::Median(first), 1.5);
    run.player.Up(0);
});

/// Each screen that draws lines under a finger, after a minute of drawing against its first second. The finger
/// starts where the screen draws: inside a cell of the four, on the spirograph's gear.
const bench::Case kLongDrawing("LongDrawing", [](bench::Run& run) {
    struct Screen {
        const char* scene;
        Vec2 middle{540, 960};
        float reach = 1;
    };
    for (const Screen& screen : std::initializer_list<Screen>{{AppData::Linescene},
                                                              {AppData::WiggelLine},
                                                              {AppData::GameScene},
                                                              {AppData::MandalaScene},
                                                              {AppData::SpinDiscScene},
                                                              {AppData::GridMultiDrawScreen, {380, 760}, 0.5f},
                                                              {AppData::Spirograph, {780, 1064}, 0.5f},
                                                              {AppData::TracingScene}}) {
        AppData::SelectedCategory = SpritesData::Category::Blank;
        AppData::MainCategory = "";
        AppData::SelectedScrivelImage = "BlankPage 1";
        run.player.Open(screen.scene);
        run.player.Wait(1);
        const auto wander = Wandering(screen.middle, screen.reach);
        run.player.Down(0, screen.middle);
        const double first = run.MedianFrame(kFrames, wander);
        Skip(run, 59, wander);
        run.Report(std::string(screen.scene) + " after 60 s of drawing / its first second",
                   run.MedianFrame(kFrames, wander), first, 1.5);
        run.player.Up(0);
    }
});

}  // namespace
}  // namespace Quorlin

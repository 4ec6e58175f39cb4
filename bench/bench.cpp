/*
 * Drives the app frame by frame, takes median frame times and judges them as ratios against
 * limits. Each Case registers a benchmark that starts the app in its own sandbox and passes a Run
 * to the case's function. The Run plays frames and appends rows to one table shared by the whole
 * process. The main function runs the registered cases first and prints that table last. A ratio
 * above its limit marks the row and leaves the exit code alone.
 */
#include "bench.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include "drawing/line_manager.h"
#include "engine/render/gl.h"

namespace Quorlin::bench {
namespace {

constexpr Size kWindowSize{1080, 1920};
// Filled while the benchmarks run, after main has begun, so the order in which static objects are
// built across files does not matter to it.
std::string g_Table;

}  // namespace

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    // An even count gives the upper of the two middle values: 1, 2, 3, 4 gives 3. The list must
    // not be empty, since there would be no element to read.
    return times[times.size() / 2];
}

SceneData CurlingPage(int groups, int points, int trails) {
    // The fixed seed gives the same page for the same arguments, which keeps runs comparable.
    // Adding or reordering dice calls changes the strokes.
    Dice dice(7);
    const auto colors = AllColorNames();
    SceneData page;
    for (int group = 0; group < groups; ++group) {
        MandalaLines& lines = page.mandalaLinesData.emplace_back();
        lines.parentName = fmt::format("Lines_{}", group);
        const std::string& color = colors[group % colors.size()];
        lines.trailData.assign(trails, {.prefabName = color, .color = color, .widthMultiplier = 0.4f});
        Vec2 point = Direction(dice.Range(0.0f, 360.0f)) * dice.Range(0.5f, 5.0f);
        float heading = dice.Range(0.0f, 360.0f);
        const float curl = dice.Range(-6.0f, 6.0f);
        for (int i = 0; i < points; ++i) {
            point += Direction(heading += curl + dice.Range(-6.0f, 6.0f)) * 0.05f;
            const auto copies = LineManager::GetPoints({point, 0}, trails);
            for (int trail = 0; trail < trails; ++trail) {
                lines.trailData[trail].positions.push_back(lines.trailData[trail].objectPosition = copies[trail]);
            }
        }
    }
    return page;
}

double Run::MedianFrame(int frames, const std::function<void(int)>& before) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        if (before) before(frame);
        // Setting the size again gets the frame drawn even if nothing changed. IdleFrame leaves
        // this out.
        Renderer::Get().SetWindowSize(kWindowSize);
        times.push_back(player.Frame());
    }
    return Median(times);
}

double Run::CircleFrame(int frames, float degrees) {
    const auto place = [&](int frame) {
        return Vec2{540, 960} + Direction(static_cast<float>(frame) * degrees) * 350.0f;
    };
    player.Down(0, place(0));
    // The finger is already down at place(0), so frame 0 moves it to place(1) and no measured
    // frame repeats a position.
    const double median =
        MedianFrame(frames, [&](int frame) { Input::Get().ReportTouch(0, TouchPhase::Moved, place(frame + 1)); });
    player.Up(0);
    player.Wait(0.5f);
    return median;
}

double Run::IdleFrame(int frames) {
    std::vector<double> times;
    times.reserve(frames);
    for (int frame = 0; frame < frames; ++frame) times.push_back(player.Frame());
    return Median(times);
}

double Run::Floor() {
    constexpr int kFrames = 30;
    const gl::Program copy(
        "layout(location = 0) in vec4 p; out vec2 uv; void main() { gl_Position = ToClip(p.xy); uv = p.zw; }",
        "uniform sampler2D picture; in vec2 uv; void main() { result = texture(picture, uv); }", 1);
    const gl::Texture texture(Bitmap(kWindowSize, {40, 20, 90, 255}));
    const gl::Surface window{nullptr, {{0, 0}, kWindowSize}};
    const Vec2 size = kWindowSize;
    const std::array<Vec4, 4> quad{{{0, 0, 0, 0}, {size.x, 0, 1, 0}, {0, size.y, 0, 1}, {size, 1, 1}}};
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        window.ClearAll(kBlack);
        texture.Bind();
        gl::SetBlend(gl::Blend::Replace);
        copy.Draw(window, quad);
        // Waits for the graphics work to end before the clock is read, or the time would cover
        // little more than handing over the commands.
        gl::Finish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(times);
}

void Run::Report(const std::string& measure, double milliseconds, double against, double limit) {
    // A ratio equal to the limit passes: 6 ms against 4 ms is 1.5 and meets a limit of 1.5. If
    // both times are zero the ratio is not a number, and the row is marked as missed.
    const double ratio = milliseconds / against;
    g_Table += fmt::format("| {} | {:.2f} / {:.2f} | {:.2f} | {} |{}\n", measure, milliseconds, against, ratio, limit,
                           ratio <= limit ? "" : " MISSED");
}

void Run::ReportAgainstFloor(const std::string& measure, const std::function<double()>& time, double limit) {
    std::vector<double> times, floors;
    for (int round = 0; round < kRounds; ++round) {
        floors.push_back(Floor());
        times.push_back(time());
    }
    // The two medians are divided, which is not the same as the median of the rounds' ratios.
    Report(measure, Median(times), Median(floors), limit);
}

Case::Case(const char* name, void (*measure)(Run&), Start start) {
    const auto run = [measure, start](benchmark::State& state) {
        const Sandbox sandbox;
        if (start.settings && !Files::Write(sandbox.SettingsPath(), start.settings()))
            throw std::runtime_error("the settings cannot be written");
        // The settings must be on disk before the app starts. The player is declared after the
        // sandbox and so is destroyed before it.
        const auto player = sandbox.StartApp(kWindowSize, true, start.firstScene);
        Run current(*player);
        while (state.KeepRunning()) measure(current);
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace Quorlin::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    fmt::print("\n| measure | ms | ratio | at most |\n|---|---|---|---|\n{}", Quorlin::bench::g_Table);
}

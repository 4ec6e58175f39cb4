#include "bench.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/render/gl.h"

namespace Quorlin::bench {
namespace {

constexpr Size kWindowSize{1080, 1920};
std::string g_Table;

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}  // namespace

double Run::MedianFrame(int frames, const std::function<void(int)>& before) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        if (before) before(frame);
        Renderer::Get().SetWindowSize(kWindowSize);
        times.push_back(player.Frame());
    }
    return Median(times);
}

double Run::Floor() {
    constexpr int kFrames = 120;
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
        gl::Finish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(times);
}

void Run::Report(const std::string& measure, double milliseconds, double against, double limit) {
    const double ratio = milliseconds / against;
    g_Table += fmt::format("| {} | {:.2f} / {:.2f} | {:.2f} | {} |{}\n", measure, milliseconds, against, ratio, limit,
                           ratio <= limit ? "" : " MISSED");
}

Case::Case(const char* name, void (*measure)(Run&)) {
    const auto run = [measure](benchmark::State& state) {
        const Sandbox sandbox;
        const auto player = sandbox.StartApp(kWindowSize, true);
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

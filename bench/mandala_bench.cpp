/*
 * Covers the disc with multi-pen strokes in changing hues, then times it turning with no finger
 * down, against the floor. The strokes are drawn through the player's touch input, so the brush
 * must be set before each one.
 */
#include "bench.h"
#include "drawing/mandala/spiral_line_manager.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "frame/app_data.h"

namespace Quorlin {
namespace {

const bench::Case kDisc("SpinDisc", [](bench::Run& run) {
    constexpr int kStrokes = 50, kPens = 16, kPoints = 20, kFrames = 90;
    run.player.Open(AppData::SpinDiscScene);
    auto& pens = *World::FindComponent<SpiralLineManager>();
    const Vec2 center = Camera::Main().WorldToScreen(Vec3(0));
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        pens.SetBrush({.NumberOfStrokes = kPens, .FilterUIColor = Color::Hue(static_cast<float>(stroke) / kStrokes)});
        std::vector<Vec2> points;
        for (int i = 0; i < kPoints; ++i) {
            // The largest radius is 30 + 5 * 49 + 6 * 19 = 389 pixels, within the 540 from the
            // centre to the side of the screen.
            const auto radius = static_cast<float>(30 + 5 * stroke + 6 * i);
            points.push_back(center + Direction(static_cast<float>(37 * stroke + 3 * i)) * radius);
        }
        run.player.DrawStroke(points);
    }
    run.ReportAgainstFloor(
        "the disc turning with 50 strokes of 16 pens / floor", [&] { return run.MedianFrame(kFrames); }, 5);
});

}  // namespace
}  // namespace Quorlin

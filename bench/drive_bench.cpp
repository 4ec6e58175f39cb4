/*
 * Draws a car design of overlapping circles, drives it with one finger held on the forward button
 * and taps jump with a second finger. Frames are timed against the floor in rounds that continue
 * the same drive.
 */
#include "bench.h"
#include "engine/core/world.h"
#include "frame/app_data.h"

namespace Quorlin {
namespace {

const bench::Case kDrive("Drive", [](bench::Run& run) {
    constexpr int kLines = 20, kPoints = 40, kFrames = 900, kFramesPerJump = 70;
    Player& player = run.player;
    player.Open(AppData::CarDesign);
    for (int line = 0; line < kLines; ++line) {
        std::vector<Vec2> points;
        points.reserve(kPoints);
        for (int i = 0; i < kPoints; ++i)
            points.push_back(Vec2{260 + 25 * line, 940} + 110.0f * Direction(15.0f * static_cast<float>(i)));
        player.DrawStroke(points);
    }
    player.Tap("Drive");
    player.Until(AppData::DrawAndDriveLevelScreen);

    Input& input = Input::Get();
    input.ReportTouch(0, TouchPhase::Began, Player::ScreenPositionOf(*World::Find("Forward")));
    int jumps = 0;
    run.ReportAgainstFloor(
        "driving a car with 20 lines on it / the floor",
        [&] {
            return run.MedianFrame(kFrames / bench::Run::kRounds, [&](int) {
                // The count runs on across the rounds: five rounds of 180 frames make 900, with
                // jumps at 0, 70, 140 and so on up to 840, which is 13 in all.
                if (jumps++ % kFramesPerJump != 0) return;
                input.ReportTouch(1, TouchPhase::Began, Player::ScreenPositionOf(*World::Find("Jump")));
                input.ReportTouch(1, TouchPhase::Ended);
            });
        },
        6);
});

}  // namespace
}  // namespace Quorlin

/*
 * Repeats a finished stroke into a figure and starts its show: the copies draw themselves on, and
 * shortly afterwards the holder starts to spin and flies to the origin, where it begins to pulse.
 */
#include "activities/vozizovi/extend_line.h"

#include "engine/tween/tween.h"

namespace Quorlin {

std::vector<Vec3> ExtendLine::Replicate(std::span<const Vec3> stroke, int copies) {
    // Four copies give 90 degrees, so a straight stroke becomes a square. The stroke needs at
    // least one point, and `copies` must not be 0.
    const float turn = 180 - 360 / static_cast<float>(copies);
    std::vector<Vec3> points(stroke.begin(), stroke.end());
    const size_t segments = (stroke.size() - 1) * (copies - 1);
    for (size_t a = 0; a < segments; ++a) {
        // Reads points that this loop has itself added: each segment is the one a stroke's length
        // earlier, turned once more.
        points.emplace_back(Vec2(points.back()) + Rotated(points[a + 1] - points[a], turn), 0);
    }
    return points;
}

void ExtendLine::Extend(const Settings& settings) {
    constexpr float kSecondsBeforeFlight = 0.2f;
    LineRenderer& line = *Owner().Get<LineRenderer>();
    // Counted before the copies are added, so that only they are animated.
    const int animateStartNum = line.PointCount();
    line.SetPoints(Replicate(line.Points(), settings.numberOfObjects));
    // The centre is worked out from the whole line, so this comes before Play, whose animation
    // cuts the line back.
    box = WrapInHolder(line, settings.numberOfObjects, settings.boxNum, settings.AllBoxes);
    Owner().Get<DrawOn>()->Play(animateStartNum, settings.animationDuration);
    CallLater(*this, kSecondsBeforeFlight, [this] { RotateAndMove(); });
}

void ExtendLine::RotateAndMove() {
    constexpr float kFlightSeconds = 2;
    box->Add<RotateBox>();
    tween::Move(*this, *box, {0, 0, 0}, kFlightSeconds).OnComplete([this] { Pulse(*box); });
}

}  // namespace Quorlin

/*
 * Finds a figure's centre, hangs the figure in a holder there, and animates both. RotateBox and
 * Pulse move the holder, while DrawOn changes the points of the line inside it. DrawOn keeps the
 * full list of points until the line is whole again, so an animation that is cut short can still
 * be completed.
 */
#include "activities/vozizovi/figure.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace Quorlin {

std::optional<Vec2> GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const auto across = [a = a2 - a1](Vec2 v) { return v.x * a.y - v.y * a.x; };
    const float d = across(b2 - b1);
    if (d == 0) return std::nullopt;
    return b1 + across(a1 - b1) / d * (b2 - b1);
}

Vec2 FigureCenter(std::span<const Vec3> points, int copies) {
    // Four copies of a ten-point stroke make 37 points, so the diagonals run from 0 to 18 and from
    // 9 to 27. There must be at least one point and one copy.
    const size_t last = points.size() - 1, half = last / 2, part = last / copies;
    // A stored figure may claim to be a single copy.
    const size_t opposite = std::min(half + part, last);
    // With a single copy the second line has no length, so the result is the origin.
    return GetIntersectionPointCoordinates(points[0], points[half], points[part], points[opposite]).value_or(Vec2(0));
}

Object& WrapInHolder(LineRenderer& line, int copies, int boxNum, Object& container) {
    Object& holder = container.AddChild(fmt::format("Box{}", boxNum));
    // Placed before it takes the line, so that it spins and shrinks about the figure's centre.
    holder.SetPosition(FigureCenter(line.Points(), copies));
    line.Owner().SetParent(&holder);
    return holder;
}

void Pulse(Object& holder) {
    constexpr float kSmallest = 0.3f, kSeconds = 6;
    tween::Scale(holder, holder, kSmallest, kSeconds).Yoyo();
}

void SetFigureMaterial(LineRenderer& line, StrokeMaterial material) {
    material.covers = false;
    line.SetMaterial(material);
    line.m_Sorting = {SortingLayer::Foreground, 0};
    // The points are relative to the object, so the line moves with its holder.
    line.m_WorldSpace = false;
}

void RotateBox::OnEnable() {
    constexpr float kFastest = 4;
    rotationsPerMinute = Random::Range(-kFastest, kFastest);
    Log::Debug("{}rotationsPerMinute", rotationsPerMinute);
}

void RotateBox::Update() {
    constexpr float kDegreesPerSecond = 10;
    // A value of 3 means 30 degrees a second, a full turn in twelve seconds; the sign gives the
    // direction.
    Owner().Rotate(rotationsPerMinute * kDegreesPerSecond * Time::Delta());
}

Job DrawOn::Play(int first, float seconds) {
    // A line still being drawn is made whole first, or the copy below would hold only its visible
    // part.
    Complete();
    m_Line = Owner().Get<LineRenderer>();
    linePoints.assign(m_Line->Points().begin(), m_Line->Points().end());
    return m_Drawing = StartRoutine(AnimateLine(first, seconds));
}

void DrawOn::Complete() {
    m_Drawing.Stop();
    // Emptying the list as it is handed over makes a second call do nothing.
    if (m_Line && !linePoints.empty()) m_Line->SetPoints(std::exchange(linePoints, {}));
}

Routine DrawOn::AnimateLine(int first, float seconds) {
    constexpr float kArrived = 1e-5f;
    // The share is counted over all the points, including those before `first`, which take no
    // time.
    const float segmentSeconds = seconds / static_cast<float>(linePoints.size());
    for (int i = first; i + 1 < std::ssize(linePoints); ++i) {
        const double start = Time::Now();
        // A segment of almost no length is passed over without costing a frame.
        for (float t = 0; t < 1 && glm::distance(linePoints[i], linePoints[i + 1]) >= kArrived;) {
            t = std::min(1.0f, static_cast<float>(Time::Now() - start) / segmentSeconds);
            // The points reached so far, followed by a tip that slides towards the next one.
            m_Line->SetPoints(std::vector(linePoints.begin(), linePoints.begin() + i + 1));
            m_Line->AddPoint(glm::mix(linePoints[i], linePoints[i + 1], t));
            co_await NextFrame();
        }
    }
    m_Line->SetPoints(std::exchange(linePoints, {}));
}

}  // namespace Quorlin

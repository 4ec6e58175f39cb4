/*
 * Turns a press and a release into the first edge of a polygon. Update keeps the press in startpos
 * and passes both points to DrawLine, whose routine Build adds the other edges, one per wait, and
 * then sends the boxed line to the origin. A release while a build is running draws nothing.
 */
#include "activities/vozizovi/vozizovi.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "frame/ui/behaviours.h"

namespace Quorlin {

void Vozizovi::Update() {
    constexpr float kShortestEdge = 0.1f;
    if (!Input::PointerWentDown() && !Input::PointerWentUp()) return;
    // Cleared on a press and a release alike, so a release over the UI also drops the stroke.
    const auto start = std::exchange(startpos, std::nullopt);
    if (IsPointerOverUIElement()) return;
    if (Input::PointerWentDown()) {
        startpos = PointerInWorld();
    } else if (start && !m_Building.IsRunning() && glm::distance(*start, PointerInWorld()) > kShortestEdge) {
        DrawLine(*start, PointerInWorld());
    }
}

Routine Vozizovi::Build(Vec2 start, Vec2 end) {
    constexpr float kSecondsPerEdge = 0.1f, kFlightSeconds = 1;
    LineRenderer& line = *linePrefab.Instantiate(*AllBoxes).Get<LineRenderer>();
    SetFigureMaterial(line, Random::Pick(lineMaterials));
    line.AddPoint({start, 0});
    line.AddPoint({end, 0});

    const int edges = Random::Pick(numberOfObjectsArr);
    Vec2 edge = end - start;
    // With 4 edges this runs 3 times, turning the edge by 90 degrees each time; the fifth point
    // falls on start and closes the square.
    for (int lineNum = 1; lineNum < edges; ++lineNum) {
        co_await Seconds(kSecondsPerEdge);
        edge = Rotated(edge, -360 / static_cast<float>(edges));
        line.AddPoint({end += edge, 0});
    }

    Log::Debug("complete");
    Object& box = WrapInHolder(line, edges, ++boxNum, *AllBoxes);
    box.Add<Rotate>();
    tween::Move(box, box, {0, 0, 0}, kFlightSeconds).OnComplete([&box] {
        Log::Debug("MovedToCenter");
        Pulse(box);
    });
}

}  // namespace Quorlin

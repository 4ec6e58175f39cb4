#pragma once

#include "activities/vozizovi/figure.h"

namespace Quorlin {

/// The line mode: a straight stroke becomes a regular polygon, which flies to the middle, turns and pulses. Polygons
/// are not stored.
class Vozizovi : public Component {
public:
    /// Builds a polygon on that edge, one edge at a time.
    void DrawLine(Vec2 start, Vec2 end) { m_Building = Routine::Start(*this, Build(start, end)); }

    std::vector<int> numberOfObjectsArr{4, 6, 8, 10};
    Template linePrefab;
    Handle<Object> AllBoxes;
    std::vector<StrokeMaterial> lineMaterials;

private:
    void Update() override;
    Routine Build(Vec2 start, Vec2 end);

    int boxNum = 0;
    std::optional<Vec2> startpos;  ///< Of a press on the drawing area that is still held.
    Job m_Building;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, AllBoxes); }
};

}  // namespace Quorlin

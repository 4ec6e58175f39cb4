#pragma once

#include "activities/common.h"

namespace Quorlin {

/// Where the line through `a1` and `a2` meets the one through `b1` and `b2`; none when they are parallel.
std::optional<Vec2> GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
/// The centre of a closed figure of `copies` equal parts, where two diagonals cross; the origin when they do not.
Vec2 FigureCenter(std::span<const Vec3> points, int copies);

/// Puts `line` in a new holder at its centre, named "Box" and the number, as the last child of `container`.
Object& WrapInHolder(LineRenderer& line, int copies, int boxNum, Object& container);
/// Makes a holder shrink and grow for ever.
void Pulse(Object& holder);
/// Gives a line that material, as light that moves every frame.
void SetFigureMaterial(LineRenderer& line, StrokeMaterial material);

/// Spins a holder, at a new speed each time that it is enabled.
class RotateBox : public Component {
public:
    float rotationsPerMinute = 0;

private:
    void OnEnable() override;
    void Update() override;
};

/// Lets its object's line draw itself on, and keeps the whole line meanwhile. Hiding the object completes the line.
class DrawOn : public Component {
public:
    /// The line grows from point `first`. A segment takes its share of `seconds`, but at least two frames.
    Job Play(int first, float seconds);
    void Complete();

private:
    void OnDisable() override { Complete(); }
    Routine AnimateLine(int first, float seconds);

    Handle<LineRenderer> m_Line;
    std::vector<Vec3> linePoints;  ///< Empty while the line is whole.
    Job m_Drawing;
};

}  // namespace Quorlin

/*
 * Shifts the finger's place from the cell it is in to a tool's target cell, and lets each tool
 * draw there in its own way. `HandleInput` runs the gesture: a press calls `Begin`, movement calls
 * `Extend`, lifting calls `Finish`, and `m_Strokes` holds what the gesture has made.
 * `ScreenDivision` must have laid out the cells first, and the colours come from the table in
 * `GameManager`.
 */
#include "activities/grid_multi_draw/cell_tools.h"

#include "activities/grid_multi_draw/game_manager.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"

namespace Quorlin {

namespace {

constexpr float kDepth = 10;

/// Entries of the colour table.
enum ColorEntry { kSpiral = 3, kLeftRight = 4, kLine = 5, kUpDown = 7 };

const Color& ColorOf(ColorEntry entry) { return GameManager::newLineRandomColor[entry]; }

}  // namespace

void CellTool::HandleInput() {
    // A reset in mid-gesture destroys the strokes and leaves empty handles; dropping them here
    // keeps `Extend` and `Finish` from using them.
    if (!m_Strokes.empty() && !m_Strokes.front()) m_Strokes.clear();
    if (!Input::PointerHeld()) {
        if (!m_Strokes.empty()) Finish();
        m_Strokes.clear();
        return;
    }
    const Vec2 finger = PointerInWorld();
    const int cell = DrawPosition::DrawLine(finger);
    const Vec2 point = SetMouseOffset(cell, finger);
    const bool within = ScreenDivision::IsWithinTouchField(point, i, j);
    if (Input::PointerWentDown()) {
        m_Strokes.clear();
        gridNo = cell;
        if (within && !IsPointerOverUIElement()) Begin(point);
    } else if (m_Strokes.empty() || !within || cell != gridNo) {
        // Coming back does not resume the stroke, because no cell has the number `kNoCell`.
        // Outside the cells both numbers are 0, but there `within` is false. The strokes stay
        // listed, so `Finish` still runs on lifting.
        gridNo = DrawPosition::kNoCell;
    } else if (Input::Touches().front().phase == TouchPhase::Moved) {
        Extend(point);
    }
}

Stroke& CellTool::AddStroke(std::string name, Vec2 position) {
    Object& object = linePrefab.Instantiate({position, 0}, lineStorage.Get());
    object.m_Name = std::move(name);
    Stroke& stroke = *object.Get<Stroke>();
    stroke.m_Sorting.order = GestureOrder();
    m_Strokes.emplace_back(stroke);
    return stroke;
}

void DottedLineDraw::Begin(Vec2 point) { AddStroke("Line").AddPoint({point, kDepth}); }

void DottedLineDraw::Extend(Vec2 point) {
    constexpr float kShortestMove = 0.1f;
    Stroke& line = *m_Strokes.front();
    if (glm::distance(Vec2(line.Points().back()), point) <= kShortestMove) return;
    line.AddPoint({point, kDepth});
    line.SetColor(ColorOf(kLine));
}

void PhysicsLineDraw::Finish() {
    const Stroke& line = *m_Strokes.front();
    // Adding the width keeps the box from being flat when the stroke is a single point or
    // perfectly level.
    line.Owner().Add<BoxCollider2D>(line.Bounds().Extent() + line.Width()).m_Offset = line.Bounds().Center();
}

int MirrorDraw::Target() const {
    if (is_LeftRight) return DrawPosition::Number(1, 1);
    // With neither flag set there is no target, so the shift is zero and the point stays under the
    // finger.
    return is_UpDown ? DrawPosition::Number(2, 1) : DrawPosition::kNoCell;
}

void MirrorDraw::Begin(Vec2 point) {
    for (const char* name : {"Line", "MirrorLine"})
        AddStroke(name).SetColor(ColorOf(is_LeftRight ? kLeftRight : kUpDown));
    Extend(point);
}

void MirrorDraw::Extend(Vec2 point) {
    m_Strokes[0]->AddPoint({point, kDepth});
    m_Strokes[1]->AddPoint({CalculateMirrorPoint(point), kDepth});
}

Vec2 MirrorDraw::CalculateMirrorPoint(Vec2 point) const {
    // With the centre at (3, -2), the point (4, -1) has its opposite at (2, -3); a left-right
    // mirror takes only the x and gives (2, -1).
    const Vec2 opposite = 2.0f * Cell().Center() - point;
    return {is_LeftRight ? opposite.x : point.x, is_UpDown ? opposite.y : point.y};
}

// Each head is turned on from the one before, after that was clamped.
std::vector<Vec2> SpiralLineDraw::Heads(Vec2 point) const {
    const int step = 360 / noOfLines;
    std::vector<Vec2> heads;
    for (int k = 0; k < noOfLines; ++k) {
        // With 8 lines a step is 45 degrees. Each head turns k steps on from the last, so
        // unclamped heads stand at 0, 45, 135, 270, 90, 315, 225 and 180 degrees from the point.
        point = glm::clamp(Rotated(point, static_cast<float>(k * step), Cell().Center()), Cell().min, Cell().max);
        heads.push_back(point);
    }
    return heads;
}

void SpiralLineDraw::Begin(Vec2 point) {
    for (const Vec2 head : Heads(point)) AddStroke("Trail", head).SetColor(ColorOf(kSpiral));
}

void SpiralLineDraw::Extend(Vec2 point) {
    const auto heads = Heads(point);
    // A trail draws itself as its object moves. The heads come in the same order as in `Begin`, so
    // each trail keeps its own.
    for (size_t k = 0; k < heads.size(); ++k) m_Strokes[k]->Owner().SetPosition(heads[k]);
}

}  // namespace Quorlin

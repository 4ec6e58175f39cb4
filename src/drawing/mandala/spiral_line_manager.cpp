/*
 * Turns one finger's path on the disc into several rotated strokes. A tap creates the pens as
 * children of the disc, and moves set their world positions afresh. The end of a stroke records it
 * for undo, then swaps each trail for a line in the disc's own space. `isDrawing` and `prevObj`
 * tie these steps together.
 */
#include "drawing/mandala/spiral_line_manager.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace Quorlin {

void SpiralLineManager::Start() {
    MobileInputs::Start();
    undoMang = World::FindComponent<UndoRedoManager>();
    filter = World::FindComponent<StrokeFilters>();
    // Ends a live stroke before the history changes, so that it already has its own undo entry.
    undoMang->m_Changing.Subscribe(*this, &SpiralLineManager::EndStroke);
}

bool SpiralLineManager::IsOnDisc(const TouchData& touch) {
    const Collider2D* hit = ColliderUnder(touch);
    return hit && hit->Owner().m_Tag == kWheelTag;
}

void SpiralLineManager::OnTapped(const TouchData& touch) {
    if (linePref && IsOnDisc(touch) && !IsOverUi(touch)) CreateLines(touch);
}

// A finger that leaves the disc, even onto another control, ends the stroke: no pen draws outside the disc.
void SpiralLineManager::OnTapMove(const TouchData& touch) { IsOnDisc(touch) ? UpdateLinePos(touch) : EndStroke(); }

std::vector<Vec3> SpiralLineManager::PenPositions(const TouchData& touch, int pens) const {
    std::vector<Vec3> positions;
    Vec3 position{Vec2(Camera::Main().ScreenToWorld(touch.TouchPosition)), zDepth};
    for (int pen = 0; pen < pens; ++pen) {
        // `position` accumulates: the first four pens lie 0, 1, 3 and 6 steps from the finger. The
        // pivot is the world's origin, so the disc's centre has to be there.
        position = RotatePoint(position, Vec3(0), {0, 0, AngleStep(pens) * static_cast<float>(pen)});
        positions.push_back(position);
    }
    return positions;
}

void SpiralLineManager::CreateLines(const TouchData& touch) {
    EndStroke();
    prevObj.clear();
    for (const Vec3 position : PenPositions(touch, noOfLines)) {
        auto& pen = *linePref.Instantiate(position, wheelObj.Get()).Child(0).Get<TrailRenderer>();
        // A live trail does not turn with the disc, so it must stay out of the disc's cached picture.
        pen.m_Sorting = {SortingLayer::Foreground, priority};
        prevObj.emplace_back(pen);
        isDrawing = true;
    }
}

void SpiralLineManager::UpdateLinePos(const TouchData& touch) {
    if (!isDrawing) return;
    // Goes by the live pens, not by `noOfLines`, which a new brush may change in mid-stroke.
    const std::vector<Vec3> positions = PenPositions(touch, static_cast<int>(prevObj.size()));
    for (size_t pen = 0; pen < prevObj.size(); ++pen) prevObj[pen]->Owner().SetPosition(positions[pen]);
}

void SpiralLineManager::EndStroke() {
    // The flag drops first, so a nested or repeated call does nothing and the stroke is recorded
    // once.
    if (!std::exchange(isDrawing, false)) return;
    // Has to reach the roots through the pens, which `ConfirmLine` then destroys.
    AddUndo();
    for (const auto& pen : prevObj) ConfirmLine(*pen);
}

void SpiralLineManager::AddUndo() {
    std::vector<Handle<Object>> roots;
    for (const auto& pen : prevObj) roots.emplace_back(pen->Owner().Parent());
    undoMang->AddUndoAction(std::move(roots), false);
}

void SpiralLineManager::ConfirmLine(TrailRenderer& pen) {
    constexpr float kDepthPerPen = -0.02f;
    // Counts pens, not strokes: after a first stroke of 16 pens at order 0, those of the second
    // all get order 16 and lie above it.
    ++priority;
    Object& object = pen.Owner();
    auto& line = object.Add<LineRenderer>();
    line.SetPoints({pen.Points().begin(), pen.Points().end()});
    line.SetMaterial(pen.Material());
    line.SetColor(pen.LineColor());
    line.SetWidth(pen.Width());
    line.m_Sorting = {SortingLayer::Page, pen.m_Sorting.order};
    line.m_WorldSpace = false;
    pen.SetEnabled(false);
    pen.Destroy();

    // With the object at the origin and unrotated, local points equal world ones at this moment,
    // so the line stays where it was drawn; later turns of the disc carry it along.
    object.SetPosition(Vec3(0));
    object.SetWorldRotation(kNoRotation);
    Object& root = *object.Parent();
    root.SetLocalPosition({Vec2(root.LocalPosition()), Time::Delta() * static_cast<float>(priority) * kDepthPerPen});
}

void SpiralLineManager::SetBrush(const StrokeFilters::StrokeHolder& holder) {
    linePref = StrokeFilters::TemplateOf(holder, filter.Get());
    if (linePref) SetTrailColor(linePref, holder.FilterUIColor);
    noOfLines = holder.NumberOfStrokes;
}

void SpiralUIManager::Start() { undoMang = World::FindComponent<UndoRedoManager>(); }

}  // namespace Quorlin

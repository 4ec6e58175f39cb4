/*
 * Draws a stroke from press to release as a set of trails, one for each copy of the finger's
 * point. OnTapped settles the mirror direction and makes the trails, and OnTapMove moves each
 * trail to the copy in its slot. However a stroke ends, be it by release, a new press, leaving the
 * surface or a new brush, FinalizeStroke hands its trails to the undo manager.
 */
#include "drawing/mandala/line_creation_manager.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/stroke.h"

namespace Quorlin {
namespace {

Color LinearLight(const Color& shown) {
    constexpr float kGamma = 2.2f;
    // Raises the colour but not the alpha: 0.5 becomes about 0.22.
    return {std::pow(shown.r, kGamma), std::pow(shown.g, kGamma), std::pow(shown.b, kGamma), shown.a};
}

}  // namespace

void LineCreationManager::Start() {
    MobileInputs::Start();
    if (!LineParent) LineParent = Owner();
    isActive = enableOnAwake;
    undoMang = World::FindComponent<UndoRedoManager>();
    strokeMang = World::FindComponent<StrokeFilters>();
    // An undo or a clear thus ends the stroke in progress.
    undoMang->m_Changing.Subscribe(*this, &LineCreationManager::FinalizeStroke);
}

void LineCreationManager::OnTapped(const TouchData& touch) {
    if (!TakesTouches() || !LineObject || IsOverUi(touch)) return;
    // Must precede InitializeLines, which empties tempLines and would lose a stroke that is not
    // yet filed.
    FinalizeStroke();
    if (DrawOnMaskObject) {
        const Object* surface = SurfaceUnder(touch);
        if (!surface) return;
        if (UseMaskAsCenter) worldCenter = surface->Position();
    }
    InitializeLines(PointUnder(touch));
}

void LineCreationManager::OnTapMove(const TouchData& touch) {
    if (!TakesTouches() || !isDrawing) return;
    if (DrawOnMaskObject && !SurfaceUnder(touch)) return FinalizeStroke();
    UpdateLinePosition(PointUnder(touch));
}

void LineCreationManager::OnTapEnd(const TouchData&) {
    if (TakesTouches()) FinalizeStroke();
}

const Object* LineCreationManager::SurfaceUnder(const TouchData& touch) {
    const Collider2D* hit = ColliderUnder(touch);
    return hit && hit->Owner().m_Tag == kSurfaceTag ? &hit->Owner() : nullptr;
}

Vec3 LineCreationManager::PointUnder(const TouchData& touch) const {
    // At the centre's depth, the half turn about y mirrors a point without moving it out of the
    // plane.
    return {Vec2(Camera::Main().ScreenToWorld(touch.TouchPosition, zDepth)), worldCenter.z};
}

std::vector<Vec3> LineCreationManager::CopiesOf(Vec3 point) const {
    std::vector<Vec3> copies;
    for (int set = 0; set < (MirrorMandalas ? NumberOfMirrors : 1); ++set) {
        // Set 0 is not shifted. Later sets are turned over about y and moved on: with a distance
        // of 5 and a direction of -1, by -5, then -10.
        const Vec3 shift{DistInMirrors.x * static_cast<float>(set * mirrorDir), 0, 0};
        for (int copy = 0; copy < numberOfLines; ++copy) {
            const Vec3 degrees{0, set == 0 ? 0 : 180, AngleStep(numberOfLines) * static_cast<float>(copy)};
            copies.push_back(RotateAroundPoint(worldCenter, point, degrees) + shift);
        }
    }
    return copies;
}

void LineCreationManager::InitializeLines(Vec3 point) {
    // Settled at the press, so that the sets do not change sides when the finger crosses the
    // centre.
    mirrorDir = point.x > MirrorCenter.x ? -1 : 1;
    ++m_Strokes;
    tempLines.clear();
    for (const Vec3 copy : CopiesOf(point)) {
        Object& line = LineObject.Instantiate(copy, LineParent.Get());
        line.GetInChildren<TrailRenderer>()->m_Sorting.order = m_Strokes;
        tempLines.emplace_back(line);
    }
    isDrawing = !tempLines.empty();
}

void LineCreationManager::UpdateLinePosition(Vec3 point) {
    const std::vector<Vec3> copies = CopiesOf(point);
    for (size_t slot = 0; slot < std::min(copies.size(), tempLines.size()); ++slot) {
        if (tempLines[slot]) tempLines[slot]->SetPosition(copies[slot]);
    }
}

void LineCreationManager::FinalizeStroke() {
    // The flag is cleared before the call, so a nested call does nothing and a stroke is filed
    // once.
    if (std::exchange(isDrawing, false)) undoMang->AddUndoAction(tempLines, false);
}

void LineCreationManager::SetBrush(const StrokeFilters::StrokeHolder& holder) {
    SetLines(holder.NumberOfStrokes);
    LineObject = StrokeFilters::TemplateOf(holder, strokeMang.Get());
    if (!LineObject || CurtLevel == AvailableLevels::Shapes) return;
    if (CurtLevel != AvailableLevels::GlowMandala) return SetTrailColor(LineObject, holder.FilterUIColor);
    LineObject.Change("_TrailColor", [light = LinearLight(holder.FilterUIColor)](Object& line) {
        line.GetInChildren<TrailRenderer>()->EditMaterial().outlineColor = light;
    });
}

void LineCreationManager::SetLines(int value) {
    // Ends the stroke before the count changes, since its trails are matched to the copies by
    // slot.
    FinalizeStroke();
    numberOfLines = value;
}

}  // namespace Quorlin

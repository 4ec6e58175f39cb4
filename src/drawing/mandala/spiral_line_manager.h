#pragma once

#include "drawing/input/mobile_inputs.h"
#include "drawing/mandala/stroke_filters.h"
#include "drawing/mandala/undo_redo_manager.h"
#include "engine/render/stroke.h"

namespace Quorlin::inline Mandala::inline Spiral {

/// Draws on the turning disc with several pens at once. A stroke stands still while it is drawn, and then turns with
/// the disc. The scene needs an `UndoRedoManager`.
class SpiralLineManager : public MobileInputs {
public:
    static constexpr const char* kWheelTag = "Wheel";

    void OnTapped(const TouchData& touch) override;
    void OnTapMove(const TouchData& touch) override;
    void OnTapStay(const TouchData& touch) override { UpdateLinePos(touch); }
    void OnTapEnd(const TouchData&) override { EndStroke(); }

    /// For the strokes to come.
    void SetBrush(const StrokeFilters::StrokeHolder& holder);
    void UndoAction() { undoMang->Undo(*wheelObj); }

    static Vec3 RotatePoint(Vec3 target, Vec3 pivot, Vec3 degrees) { return pivot + Euler(degrees) * (target - pivot); }

    Template linePref;        ///< Its first child has the trail.
    Handle<Object> wheelObj;  ///< Turns, and receives the pens.
    float zDepth = 0;
    int noOfLines = 16;

private:
    void Start() override;
    static bool IsOnDisc(const TouchData& touch);
    /// Each pen is turned from the one before by one step more than that one was, so the gaps are uneven.
    std::vector<Vec3> PenPositions(const TouchData& touch, int pens) const;
    void CreateLines(const TouchData& touch);
    void UpdateLinePos(const TouchData& touch);
    void EndStroke();
    void AddUndo();
    /// Puts a line that belongs to the disc in place of the pen's trail.
    void ConfirmLine(TrailRenderer& pen);

    std::vector<Handle<TrailRenderer>> prevObj;
    bool isDrawing = false;
    int priority = 0;
    Handle<UndoRedoManager> undoMang;
    Handle<StrokeFilters> filter;
};

/// The disc's clear command.
class SpiralUIManager : public Component {
public:
    void ClearDisc() { undoMang->Clear(*DiscObj); }
    /// Changes nothing: the disc turns at `WheelManager::rotSpeed`.
    void UpdateSpeed() {}

    Handle<Object> DiscObj;  ///< The same as `SpiralLineManager::wheelObj`.

private:
    void Start() override;

    Handle<UndoRedoManager> undoMang;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, DiscObj); }
};

}  // namespace Quorlin::Mandala::Spiral

#pragma once

#include "drawing/input/mobile_inputs.h"
#include "drawing/mandala/stroke_filters.h"
#include "drawing/mandala/undo_redo_manager.h"

namespace Quorlin::inline Mandala::inline Drawing {

/// Draws each stroke as copies turned about a centre, and optionally as mirrored sets beside them. The scene needs an
/// `UndoRedoManager` and an orthographic camera.
class LineCreationManager : public MobileInputs {
public:
    enum class AvailableLevels { Freestyle, Flower, GlowMandala, Shapes };
    static constexpr const char* kSurfaceTag = "Drawable";

    void OnTapped(const TouchData& touch) override;
    void OnTapMove(const TouchData& touch) override;
    void OnTapStay(const TouchData&) override {}
    void OnTapEnd(const TouchData& touch) override;

    /// These four end a stroke in progress. Lines already drawn keep their colour.
    void SetBrush(const StrokeFilters::StrokeHolder& holder);
    void SetLines(int value);
    void ClearStrokes() { undoMang->Clear(*LineParent); }
    void UndoAction() { undoMang->Undo(*LineParent); }

    static Vec3 RotateAroundPoint(Vec3 pivot, Vec3 target, Vec3 degrees) {
        return pivot + Euler(degrees) * (target - pivot);
    }

    AvailableLevels CurtLevel = AvailableLevels::Freestyle;
    int numberOfLines = 6;
    bool enableOnAwake = true;
    bool UseMaskAsCenter = false;  ///< With `DrawOnMaskObject`: turn about the surface that was pressed.
    bool MirrorMandalas = false;
    Vec3 worldCenter{0, 0, 0};
    Handle<Object> LineParent;  ///< This object, unless set.
    float zDepth = 10;
    bool DrawOnMaskObject = false;  ///< Only on a collider tagged `kSurfaceTag`.
    int NumberOfMirrors = 2;        ///< Sets, counting the unmirrored one.
    Vec3 MirrorCenter{0, 0, 0};     ///< The sets lie towards, and beyond, its x.
    Vec3 DistInMirrors{0, 0, 0};
    bool CanDraw = true;
    /// Settings of the `Shapes` level, which draws no lines.
    std::vector<Sprite> AvailableShapes;
    Template ShapePref;
    float scaleSenstivity = 1.5f;
    Template LineObject;  ///< Has a trail, on itself or on a child.
    bool isActive = false;

private:
    void Start() override;
    bool TakesTouches() const { return CanDraw && isActive && CurtLevel != AvailableLevels::Shapes; }
    static const Object* SurfaceUnder(const TouchData& touch);
    Vec3 PointUnder(const TouchData& touch) const;
    /// Where each line stands while the finger is at `point`, set by set.
    std::vector<Vec3> CopiesOf(Vec3 point) const;
    void InitializeLines(Vec3 point);
    void UpdateLinePosition(Vec3 point);
    void FinalizeStroke();

    bool isDrawing = false;
    std::vector<Handle<Object>> tempLines;
    Handle<UndoRedoManager> undoMang;
    Handle<StrokeFilters> strokeMang;
    int mirrorDir = 1;
    int m_Strokes = 0;
};

}  // namespace Quorlin::Mandala::Drawing

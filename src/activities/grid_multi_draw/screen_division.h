#pragma once

#include <array>

#include "activities/common.h"
#include "engine/core/service.h"

namespace Quorlin {

/// Splits the screen, below a band for the controls, into two rows of two cells, and frames them.
class ScreenDivision : public Component {
public:
    using section = Rect;
    static constexpr int matrixSize = 2;

    /// In the world, by row and column from the upper left. Filled when the screen starts.
    static inline std::array<std::array<section, matrixSize>, matrixSize> screenSection;
    static inline Vec2 unitSectionSize{0, 0};

    /// Whether the point lies in the cell, clear of its edges.
    static bool IsWithinTouchField(Vec2 position, int i, int j);

    Handle<Object> border;
    StrokeMaterial borderMaterial;
    float borderWidth = 0.1f;
    /// Both are moved onto the line between the rows.
    Handle<Object> border01, border20;
    Handle<Object> panel;
    /// The height of the band at the top that the cells leave to the controls, in logical pixels.
    float controlBand = 300;
    /// The cells' backgrounds, row by row, each `kPlaneSide` square.
    std::vector<Handle<Object>> bgPlane;
    static constexpr float kPlaneSide = 10;

private:
    void Start() override;
    void Furnish(int i, int j) const;

    static inline const ResetEachRun kReset{screenSection, unitSectionSize};

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, border, border01, border20, panel); }
};

/// Cells are numbered from 1 as in a grid three wide, so this screen's are 1, 2, 4 and 5.
struct DrawPosition {
    static constexpr int kNoCell = 0;

    static constexpr int Number(int row, int column) { return row * kColumns + column + 1; }
    /// The number of the cell that holds the point; on a shared edge, the lower one.
    static int DrawLine(Vec2 position);
    /// The shift from a place in one cell to the same place in another.
    static Vec2 Offset(int from, int to);

private:
    static constexpr int kColumns = 3;
};

}  // namespace Quorlin

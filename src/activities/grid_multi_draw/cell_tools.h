#pragma once

#include "activities/grid_multi_draw/screen_division.h"

namespace Quorlin {

/// Draws in its own cell whatever the finger draws in any cell. A stroke stops for good when the finger leaves the cell
/// in which it began.
class CellTool : public Component {
public:
    CellTool(int row, int column) : i(row), j(column) {}

    Template linePrefab;
    Handle<Object> lineStorage;

protected:
    /// The number of the cell into which the finger's place is shifted.
    virtual int Target() const { return DrawPosition::Number(i, j); }
    virtual void Begin(Vec2 point) = 0;
    /// Only called while the strokes that `Begin` made exist.
    virtual void Extend(Vec2 point) = 0;
    virtual void Finish() {}

    const ScreenDivision::section& Cell() const { return ScreenDivision::screenSection[i][j]; }
    /// Adds a copy of the template, placed at `position`, to `m_Strokes`.
    Stroke& AddStroke(std::string name, Vec2 position = {0, 0});

    /// What the present gesture has made.
    std::vector<Handle<Stroke>> m_Strokes;

private:
    void Update() override { HandleInput(); }
    void HandleInput();
    Vec2 SetMouseOffset(int gridNumber, Vec2 position) const {
        return position + DrawPosition::Offset(gridNumber, Target());
    }

    int i, j;
    int gridNo = DrawPosition::kNoCell;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, lineStorage); }
};

/// One line, which ignores the smallest moves. Its dots come from the template.
class DottedLineDraw : public CellTool {
public:
    using CellTool::CellTool;

private:
    void Begin(Vec2 point) override;
    void Extend(Vec2 point) override;
};

/// The same line, which gets a box collider when the finger lifts.
class PhysicsLineDraw : public DottedLineDraw {
public:
    using DottedLineDraw::DottedLineDraw;

private:
    void Finish() override;
};

/// A line and its mirror image.
class MirrorDraw : public CellTool {
public:
    using CellTool::CellTool;

    bool is_LeftRight = true;
    /// By itself this aims at a third row, which the screen does not have.
    bool is_UpDown = false;

private:
    int Target() const override;
    void Begin(Vec2 point) override;
    void Extend(Vec2 point) override;
    Vec2 CalculateMirrorPoint(Vec2 point) const;
};

/// Trails turned about the cell's centre, and kept within the cell.
class SpiralLineDraw : public CellTool {
public:
    using CellTool::CellTool;

    int noOfLines = 8;

private:
    void Begin(Vec2 point) override;
    void Extend(Vec2 point) override;
    std::vector<Vec2> Heads(Vec2 point) const;
};

}  // namespace Quorlin

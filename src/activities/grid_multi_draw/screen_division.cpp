/*
 * Measures the four cells in world units at start and keeps them in static tables for the drawing
 * tools. `Start` fills the tables before it calls `Furnish`, which reads them to frame each cell
 * and fit its background. `DrawPosition` uses the same tables to turn a point into a cell number,
 * and two numbers into a shift.
 */
#include "activities/grid_multi_draw/screen_division.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "frame/kit/banner.h"
#include "frame/scene_transition_manager.h"

namespace Quorlin {

bool ScreenDivision::IsWithinTouchField(Vec2 position, int i, int j) {
    constexpr float kInset = 0.1f;
    // The inset applies to each side: a cell from 0 to 3 accepts 0.1 to 2.9.
    return screenSection[i][j].Grown(-kInset).Contains(position);
}

void ScreenDivision::Start() {
    kit::MakeRoomForBanner(*panel);

    const Vec2 low = Camera::Main().ScreenToWorld({0, 0});
    // Screen y runs upwards from 0, so lowering the height frees the band at the top.
    const Vec2 high = Camera::Main().ScreenToWorld({Screen::Width(), Screen::Height() - controlBand});
    const Vec2 middle = (low + high) / 2.0f;
    unitSectionSize = middle - low;
    screenSection[0] = {section{{low.x, middle.y}, {middle.x, high.y}}, section{middle, high}};
    screenSection[1] = {section{low, middle}, section{{middle.x, low.y}, {high.x, middle.y}}};
    for (int i = 0; i < matrixSize; ++i) {
        for (int j = 0; j < matrixSize; ++j) Furnish(i, j);
    }
    for (const auto& divider : {border01, border20}) divider->SetPosition(Vec2{divider->Position().x, middle.y});
    SceneTransitionManager::Instance->RevealScene();
}

void ScreenDivision::Furnish(int i, int j) const {
    constexpr float kDepth = 5;
    const section& cell = screenSection[i][j];
    auto& outline = border->AddChild(fmt::format("border ({},{})", i, j)).Add<LineRenderer>();
    outline.SetMaterial(borderMaterial);
    outline.SetWidth(borderWidth);
    // The first corner is repeated at the end to close the frame.
    outline.SetPoints({{cell.min, kDepth},
                       {cell.max.x, cell.min.y, kDepth},
                       {cell.max, kDepth},
                       {cell.min.x, cell.max.y, kDepth},
                       {cell.min, kDepth}});

    Object& plane = *bgPlane.at(matrixSize * i + j);
    // A plane is 10 wide unscaled, so a cell 3 wide needs a scale of 0.3.
    plane.m_Scale = {unitSectionSize / kPlaneSide, 1};
    plane.SetPosition(cell.Center());
}

int DrawPosition::DrawLine(Vec2 position) {
    for (int row = 0; row < ScreenDivision::matrixSize; ++row) {
        for (int column = 0; column < ScreenDivision::matrixSize; ++column) {
            if (ScreenDivision::screenSection[row][column].Contains(position)) return Number(row, column);
        }
    }
    return kNoCell;
}

Vec2 DrawPosition::Offset(int from, int to) {
    if (from == kNoCell || to == kNoCell) return {0, 0};
    // Rows count downwards while y grows upwards, hence the minus. Cell 2 is at (1, 0) and cell 4
    // at (0, -1), so going from 2 to 4 shifts by one cell left and one down.
    const auto place = [](int number) { return Size{(number - 1) % kColumns, -((number - 1) / kColumns)}; };
    return Vec2(place(to) - place(from)) * ScreenDivision::unitSectionSize;
}

}  // namespace Quorlin

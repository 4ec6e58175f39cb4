/*
 * Lays out the children of the listed objects in a row by overwriting one coordinate, or gathers
 * them at their parent's origin.
 */
#include "drawing/mandala/hirearchy_manager.h"

namespace Quorlin {

void HirearchyManager::SortChildrenSpacing() {
    for (const auto& parent : ObjectsToActOn) {
        float place = ChildstartingPos;
        if (AutoAlignInCenter) {
            // Starts at the high end and works down: three children spaced 2 about 0 stand at 2, 0
            // and -2.
            place = CenterPosRef + ChildSpacing * static_cast<float>(parent->ChildCount() - 1) / 2;
            // Both settings stay on afterwards.
            ArrangeChildInLocalSpace = UseNegetiveAxis = true;
        }
        for (const auto& child : parent->Children()) {
            Vec3 position = ArrangeChildInLocalSpace ? child->LocalPosition() : child->Position();
            position[static_cast<int>(ChildSortAxis)] = place;
            ArrangeChildInLocalSpace ? child->SetLocalPosition(position) : child->SetPosition(position);
            place += UseNegetiveAxis ? -ChildSpacing : ChildSpacing;
        }
    }
}

void HirearchyManager::ResetChildPos() {
    for (const auto& parent : ObjectsToActOn) {
        for (const auto& child : parent->Children()) child->SetLocalPosition(Vec3(0));
    }
}

}  // namespace Quorlin

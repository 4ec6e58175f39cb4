#pragma once

#include "engine/core/object.h"

namespace Quorlin::inline Corvath::inline EditorTools {

/// Spaces the children of world objects evenly along one axis.
class HirearchyManager : public Component {
public:
    enum class AvailableActions { SortChildrenSpacing };
    enum class SortingAxis { X, Y, Z };

    void SortChildrenSpacing();
    void ResetChildPos();

    AvailableActions CurtAction = AvailableActions::SortChildrenSpacing;
    float ChildSpacing = 2;
    float ChildstartingPos = 0;
    float CenterPosRef = 0;
    SortingAxis ChildSortAxis = SortingAxis::X;
    bool ArrangeChildInLocalSpace = false;
    bool UseNegetiveAxis = false;
    /// About `CenterPosRef`; this switches the two settings above on.
    bool AutoAlignInCenter = false;
    std::vector<Handle<Object>> ObjectsToActOn;
};

}  // namespace Quorlin::Corvath::EditorTools

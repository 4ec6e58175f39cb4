/*
 * Fits panels to the screen's safe area, either by writing their anchors as fractions of the
 * screen or by adding an inset to their size. The components that run every frame keep the last
 * area they applied and redo the work only when it differs.
 */
#include "frame/ui/safe_area.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace Quorlin {
namespace {

// On a screen 1000 pixels wide whose safe area runs from 50 to 950, the anchors become 0.05 and
// 0.95.
void AnchorToSafeArea(Object& panel, int axis) {
    const float screen = Screen::Bounds().max[axis];
    panel.m_Rect.min[axis] = Screen::SafeArea().min[axis] / screen;
    panel.m_Rect.max[axis] = Screen::SafeArea().max[axis] / screen;
}

}  // namespace

void ScreenSafeArea::Awake() {
    for (const int axis : {0, 1}) AnchorToSafeArea(Owner(), axis);
}

void SafeAreaAlongAxis::Update() {
    const Rect area = Screen::SafeArea();
    if (std::exchange(_lastSafeArea, area) != area) {
        _bottomMargin = area.min.y;
        AnchorToSafeArea(Owner(), m_Axis);
        Log::Debug("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Owner().m_Name,
                   area.min.x, area.min.y, area.Width(), area.Height(), Screen::Width(), Screen::Height());
    }
    OnBottomMarginChanged.Raise(_bottomMargin);
}

void DirectionalSafeArea::Awake() {
    if (const Canvas* canvas = Owner().GetInParents<Canvas>()) _offset = canvas->Owner().m_Scale.y;
    // Kept before the first update because each later size starts from it, so a new inset replaces
    // the old one instead of adding to it.
    _orginalPanelSize = Owner().m_Rect.size;
    Update();
}

void DirectionalSafeArea::Update() {
    const Rect area = Screen::SafeArea();
    if (std::exchange(_lastSafeArea, area) == area) return;
    Vec2 inset{0, 0};
    switch (type) {
        case Type::Top: inset.y = area.min.y; break;
        case Type::Bottom: inset.y = Screen::Height() - area.max.y; break;
        case Type::Left: inset.x = area.min.x; break;
        case Type::Right: inset.x = Screen::Width() - area.max.x; break;
    }
    // An inset of 90 pixels at a canvas scale of 1.5 adds 60 units.
    Owner().m_Rect.size = _orginalPanelSize + inset / _offset;
}

}  // namespace Quorlin

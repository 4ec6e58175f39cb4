/*
 * Answers the pointer questions that the drawing screens share, and supplies the line template and
 * sorting order for their strokes.
 */
#include "activities/common.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Quorlin {

Vec2 PointerInWorld() { return Camera::Main().ScreenToWorld(Input::PointerPosition()); }

bool IsPointerOverUIElement() { return EventSystem::IsPointerOver({Layer::UI}); }

bool IsPointerOverOverlay() {
    const auto hits = EventSystem::Raycast(Input::PointerPosition());
    // Only the first hit counts: an empty hit list, or a first object with no canvas above it,
    // gives null, which reads as no overlay.
    const Canvas* canvas = hits.empty() ? nullptr : hits.front()->GetInParents<Canvas>();
    return canvas && canvas->m_Order > 0;
}

Template MakeLineTemplate(const StrokeMaterial& material, float width) {
    return {"Line", [material, width](Object& object) {
                object.m_Layer = Layer::PostProcess;
                auto& line = object.Add<LineRenderer>();
                line.SetMaterial(material);
                line.SetWidth(width);
            }};
}

int GestureOrder() { return static_cast<int>(Time::FrameCount()); }

}  // namespace Quorlin

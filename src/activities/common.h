#pragma once

#include "engine/core/template.h"
#include "engine/render/stroke.h"
#include "engine/ui/controls.h"

namespace Quorlin {

/// Where the primary pointer is, in the plane of the drawing.
Vec2 PointerInWorld();
bool IsPointerOverUIElement();
/// Whether the pointer is on something that lies above the screen's own controls, such as a question or the banner.
bool IsPointerOverOverlay();

/// An empty line on the artwork's layer.
Template MakeLineTemplate(const StrokeMaterial& material, float width);
/// A sorting order above those of all earlier gestures, and the same for everything that this frame begins.
int GestureOrder();

/// The buttons that only make sense once something is drawn.
struct DrawingButtons {
    void Enable(bool enabled) const {
        for (const auto& button : buttons) button->m_Interactable = enabled;
    }

    std::vector<Handle<Button>> buttons;
};

}  // namespace Quorlin

/*
 * Prepares a picture for paint, stamps on it by playing pointer strokes from code, and switches
 * its paint manager between brush and eraser, where the finger's own input is turned on for the
 * eraser.
 */
#include "minigames/balloon_splat/stamp_surface.h"

namespace Quorlin {

void TapColoring::Awake() {
    if (!instance) instance = *this;
}

Routine TapColoring::SetUp() {
    Loaded = false;
    paintManager->SetObjectForPainting(Owner());
    while (!paintManager->IsInitialized()) co_await NextFrame();
    paintManager->m_InputEnabled = false;
    Loaded = true;
}

Routine TapColoring::XDSplashMethod(Vec2 screenPos, Color color) {
    co_await NextFrame();
    paintManager->m_BrushColor = color;
    DrawPoint(screenPos, targetBrushSize, false);
    paintManager->m_InputEnabled = false;
}

void TapColoring::DrawPoint(Vec2 screenPosition, float bSize, bool enableStateControllerOnComplete) const {
    PaintManager& paint = *paintManager;
    const auto dab = [&] {
        paint.PointerDown();
        paint.PointerHeld(screenPosition);
        paint.PointerUp();
    };
    paint.m_BrushSize = bSize;
    dab();
    // The second dab goes unrecorded, so the pair adds at most one undo state and a single undo
    // does not leave half a stamp behind.
    paint.m_RecordsStates = false;
    dab();
    paint.m_RecordsStates = enableStateControllerOnComplete;
}

void StampObjectScript::SetMode(PaintManager::Tool tool, float size) const {
    const bool erasing = tool == PaintManager::Tool::Erase;
    tapColoringScript->SetEnabled(!erasing);
    paintManager->m_Tool = tool;
    paintManager->m_InputEnabled = erasing;
    paintManager->m_BrushSize = size;
}

}  // namespace Quorlin

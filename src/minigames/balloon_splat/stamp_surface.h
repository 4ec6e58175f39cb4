#pragma once

#include "engine/paint/paint_manager.h"

namespace Quorlin {

/// Makes its object, a picture, ready for paint, and stamps on it.
class TapColoring : public Component {
public:
    /// The oldest surface alive.
    static inline Handle<TapColoring> instance;

    /// Stamps the brush's shape in the next frame, also while this component is disabled.
    Routine XDSplashMethod(Vec2 screenPos, Color color);
    /// Dabs twice on one spot. Undo states stay off afterwards, unless the flag is set.
    void DrawPoint(Vec2 screenPosition, float bSize, bool enableStateControllerOnComplete) const;
    void Claercanvas() const { paintManager->Fill(kClear); }

    Handle<PaintManager> paintManager;
    float targetBrushSize = 0.1f;
    bool Loaded = false;

private:
    void Awake() override;
    void Start() override { StartRoutine(SetUp()); }
    Routine SetUp();

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, paintManager); }
};

/// Switches a picture between taking stamps and being rubbed out by the finger.
class StampObjectScript : public Component {
public:
    void SetBrushTexture(Sprite sprite) const { paintManager->SetBrushTexture(std::move(sprite)); }
    void EnableEraserMethod() const { SetMode(PaintManager::Tool::Erase, eraserSize); }
    void EnableBrushMethod() const { SetMode(PaintManager::Tool::Brush, brushSize); }

    Handle<PaintManager> paintManager;
    Handle<TapColoring> tapColoringScript;
    float brushSize = 1;
    float eraserSize = 0.35f;

private:
    void SetMode(PaintManager::Tool tool, float size) const;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, paintManager, tapColoringScript); }
};

}  // namespace Quorlin

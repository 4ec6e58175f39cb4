#pragma once

#include <optional>

#include "engine/render/sprite_renderer.h"

namespace Quorlin {

/// A coat of paint on a sprite. Paint holds only where the sprite is opaque, and shows just above it.
/// Whatever is asked of it before it is initialised paints nothing.
class PaintManager : public Component {
public:
    enum class Tool { Brush, Erase };

    /// Prepares an empty coat for the sprite renderer of `object`.
    void SetObjectForPainting(Object& object);
    bool IsInitialized() const { return m_Coat != nullptr; }

    /// The shape of later dabs; only its opacity counts.
    void SetBrushTexture(Sprite shape) { m_BrushTexture = std::move(shape); }

    /// A pointer at a screen position. Holding it dabs there, and all along the way from where it was held before.
    void PointerDown();
    void PointerHeld(Vec2 screenPosition);
    void PointerUp() { m_LastDab.reset(); }

    /// Gives the whole coat one colour.
    void Fill(const Color& color);
    /// Takes back everything since the last press that was recorded.
    void Undo();

    /// The paint as it shows.
    const Bitmap& Coat() const { return m_Coat->Pixels(); }

    Tool m_Tool = Tool::Brush;
    Color m_BrushColor = kWhite;
    /// Scales the brush texture; at 1, each of its pixels covers one of the sprite's.
    float m_BrushSize = 1;
    /// Whether it follows the finger by itself, wherever that is not on a control.
    bool m_InputEnabled = true;
    bool m_RecordsStates = true;

private:
    void Update() override;
    const Bitmap& Dab();
    void DabAt(Vec2 center);
    /// Copies part of the paint, from `from` up to `to`, through the mask into the coat.
    void Show(Size from, Size to);

    Handle<Object> m_Surface;
    Bitmap m_Mask;
    Bitmap m_Paint;
    std::optional<Bitmap> m_RecordedPaint;
    std::shared_ptr<Picture> m_Coat;
    Sprite m_BrushTexture;
    /// The brush as last rasterised, and from which picture at which size.
    Bitmap m_Dab;
    std::pair<uint64_t, int> m_DabSource;
    std::optional<Vec2> m_LastDab;
};

}  // namespace Quorlin

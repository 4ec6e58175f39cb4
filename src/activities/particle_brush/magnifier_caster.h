#pragma once

#include "engine/content/picture.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/service.h"

namespace Quorlin {

enum class MyPallateType { Color, Glitter, Pallete };

/// Marks a plate of the palette. The plate's name is the number of its effect.
class ColorPlateScript : public Component {
public:
    void Init(const Color& color, Sprite sprite) {
        myColor = color;
        mySprite = std::move(sprite);
    }

    MyPallateType myPallateType = MyPallateType::Glitter;
    Color myColor;
    Sprite mySprite;
};

/// The lens over the palette: it enlarges the plates that pass under it and reports the one in its middle. It also
/// opens and leaves the screen.
class MagniFierCaster : public Component {
public:
    static inline Event<ColorPlateScript&> OnColorPlateSelcted;
    /// The size of a plate's picture away from the lens, against its size under it.
    static constexpr float kOutsideScale = 0.7f;

    void GoBack();

    Handle<Object> m_TopPanel;
    Handle<Object> m_Plates;

private:
    void Start() override;
    void LateUpdate() override;
    void MagniFierCoroutine() const;

    static inline const ResetEachRun kReset{OnColorPlateSelcted};

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, m_TopPanel, m_Plates); }
};

}  // namespace Quorlin

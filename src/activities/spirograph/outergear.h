#pragma once

#include "activities/common.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace Quorlin {

/// The ring, which can be dragged by its rim.
class outergear : public Component, public PointerListener {
public:
    /// The inner radius of the ring's picture.
    static constexpr float kUnscaledRadius = 4.5f;

    void ChangeSizeOutter(float size) {
        constexpr float kRimBegins = 0.8f;
        Owner().m_Scale = {Vec2(size / kUnscaledRadius), 0};
        innercircle = size * kRimBegins;
    }

private:
    void OnPointerDown(const PointerEvent&) override {
        startpos = PointerInWorld() - Vec2(Owner().Position());
        down = glm::length(startpos) > innercircle;
    }
    void OnPointerUp(const PointerEvent&) override { down = false; }
    void Update() override {
        // The place where it is held stays within reach, so that the ring can always be pulled back.
        if (down && Screen::Bounds().Contains(Input::PointerPosition()) && !IsPointerOverUIElement())
            Owner().SetPosition(Vec3(PointerInWorld() - startpos, 1));
    }

    float innercircle = 4.4f;  ///< A press within this radius does not grab the ring.
    bool down = false;
    Vec2 startpos{0, 0};  ///< Where the ring was grabbed, from its centre.
};

}  // namespace Quorlin

#pragma once

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace Quorlin {
inline namespace Mandala {
inline namespace Spiral {

/// Keeps its object turning while it is enabled.
class WheelManager : public Component {
public:
    static constexpr float kStartSpeed = 5;
    /// Degrees a second, counter-clockwise on the screen; one speed for every wheel of the run.
    static inline float rotSpeed = kStartSpeed;
    static inline const ResetEachRun kReset{rotSpeed};

    /// On a camera, so that what it shows seems to turn: the wheel then turns the other way.
    bool m_TurnsTheView = false;

private:
    void FixedUpdate() override {
        if (rotSpeed != 0) Owner().Rotate((m_TurnsTheView ? -rotSpeed : rotSpeed) * Time::kFixedDelta);
    }
};

}  // namespace Spiral
}  // namespace Mandala
}  // namespace Quorlin

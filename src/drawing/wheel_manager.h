#pragma once

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace Quorlin {
inline namespace Mandala {
inline namespace Spiral {

/// Keeps its object turning while it is enabled.
class WheelManager : public Component {
public:
    /// Degrees a second, counter-clockwise; one speed for every wheel of the run.
    static inline float rotSpeed = 5;
    static inline const ResetEachRun kReset{rotSpeed};

private:
    void FixedUpdate() override {
        if (rotSpeed != 0) Owner().Rotate(rotSpeed * Time::kFixedDelta);
    }
};

}  // namespace Spiral
}  // namespace Mandala
}  // namespace Quorlin

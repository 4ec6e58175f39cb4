#pragma once

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace Quorlin {
inline namespace Mandala {
inline namespace Spiral {

/// Keeps its object turning while it is enabled.
///
/// The turn is slow, so where the host sets an ambient rate it is shown at that rate only, and the frames between
/// draw nothing; the turn itself stays exact, and while a finger is down (strokes land on what it shows) the object
/// turns in every step.
class WheelManager : public Component {
public:
    static constexpr float kStartSpeed = 5;
    /// Degrees a second, counter-clockwise on the screen; one speed for every wheel of the run.
    static inline float rotSpeed = kStartSpeed;
    static inline const ResetEachRun kReset{rotSpeed};

    /// On a camera, so that what it shows seems to turn: the wheel then turns the other way.
    bool m_TurnsTheView = false;

private:
    void Start() override {
        tween::Progress(*this, 1, [this](float) { ShowTurn(); }).SetEase(Ease::Linear).Repeat().Ambient();
    }

    void FixedUpdate() override {
        if (rotSpeed == 0) return;
        m_Unshown += (m_TurnsTheView ? -rotSpeed : rotSpeed) * Time::kFixedDelta;
        if (Application::Get().m_AmbientFrameRate <= 0 || Input::TouchCount() > 0) ShowTurn();
    }

    void ShowTurn() {
        if (m_Unshown == 0) return;
        Owner().Rotate(m_Unshown);
        m_Unshown = 0;
    }

    /// Degrees turned since the object was last turned.
    float m_Unshown = 0;
};

}  // namespace Spiral
}  // namespace Mandala
}  // namespace Quorlin

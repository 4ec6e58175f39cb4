#pragma once

#include "engine/tween/tween.h"
#include "frame/app_data.h"

namespace Quorlin::kit {

/// The shake with which every button acknowledges a press.
inline Tween& Shake(const Trackable& owner, Object& button) {
    constexpr int kVibrato = 10;
    constexpr float kRandomness = 90;
    return tween::ShakeScale(owner, button, AppData::ShakeDuration, AppData::ShakeStrength, kVibrato, kRandomness);
}

}  // namespace Quorlin::kit

#pragma once

#include "engine/render/looks.h"
#include "minigames/drive/car_design_scene_handler.h"

namespace Quorlin {

/// The car and the bike, at one size and with their wheels in the same places on both screens.
namespace vehicles {

inline constexpr Vec2 kFrontAxle{1.15f, -0.92f}, kRearAxle{-1.15f, -0.92f};
inline constexpr float kWheelRadius = 0.55f;
inline constexpr const char* kFrontWheel = "FrontWheel";
inline constexpr const char* kRearWheel = "RearWheel";

/// Adds both under `parent`, and wires `choice` to them.
void Add(Object& parent, VehicleChoice& choice);

}  // namespace vehicles
}  // namespace Quorlin

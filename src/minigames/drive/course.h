#pragma once

#include "engine/core/scenes.h"
#include "minigames/drive/level.h"

/// The world through which the vehicle drives.
namespace Quorlin::course {

inline constexpr float kStartX = -73;
inline constexpr float kFinishX = 250;

/// How high the road lies at `x`.
float RoadHeight(float x);

/// The road with its coins, splats, obstacles and finish line. The splats are handed to `splats`.
void AddRoad(Scene& scene, SplatScript& splats);
/// The layers of sky and landscape behind it.
void AddBackground(Scene& scene, Object& player);

}  // namespace Quorlin::course

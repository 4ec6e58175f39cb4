#pragma once

#include "common/extensions.h"
#include "engine/physics/colliders.h"
#include "engine/tween/animator.h"

namespace Quorlin::inline Library::inline Extensions {

namespace Collider2DExtension {

/// Copies the offset, and the shape of a box, polygon or circle to another of its kind.
void CopyFrom(Collider2D& destCollider, const Collider2D& sourceCollider);

/// By their bounding boxes; touching counts.
inline bool IsOverlapping(const Collider2D& thisCollider, const Collider2D& otherCollider) {
    return thisCollider.Bounds().Overlaps(otherCollider.Bounds());
}

}  // namespace Collider2DExtension

namespace AnimatorExtensions {

inline bool IsPlaying(const Animator& animator, size_t stateHash, int layerIndex = 0) {
    return Animator::StringToHash(animator.CurrentState(layerIndex)) == stateHash;
}
inline bool IsPlaying(const Animator& animator, std::string_view stateName, int layerIndex = 0) {
    return animator.CurrentState(layerIndex) == stateName;
}

}  // namespace AnimatorExtensions

namespace ObjectExtensions {

/// For notes that only an editing tool would show; the app drops them.
void LogInEditor(const auto&... /*anything*/) {}

}  // namespace ObjectExtensions
}  // namespace Quorlin::Library::Extensions

#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Quorlin::inline Corvath {
inline namespace Controllers {
inline namespace ObjectManager {

/// Brings objects to a position, rotation or scale at a given speed, and says when each part is reached.
class ObjectController : public Component {
public:
    enum class AvailableUpdateModes { Normal, Late, Fixed };

    /// The parts that a request asks for, in any combination.
    struct Goal {
        std::optional<Vec3> position = {};
        std::optional<Quat> rotation = {};
        std::optional<Vec3> scale = {};
    };

    struct ActionHolder {
        Handle<Object> TargetObject;
        Vec3 targetLocation, targetScale;
        Quat targetRotation;
        float MovementSpeed;  ///< Units a second for the position; a rate of interpolation for the others.
        bool ReachedPos, ReachedRot, ReachedScale;  ///< Done, or not asked for.
        bool IsLocal;
    };
    using Request = std::shared_ptr<ActionHolder>;
    using Queue = std::vector<Request>;

    void AddEvent(Object& target, const Goal& goal, float speed, bool isLocal,
                  AvailableUpdateModes mode = AvailableUpdateModes::Fixed);
    static void RemoveUsedObejct(Request holder, Queue& list) { std::erase(list, holder); }

    float stoppingDist = 0.2f;  ///< Units, or degrees for a rotation.
    Queue FixedActiveEvents, ActiveEvents, LateActiveEvents;
    /// A handler may add and remove requests, and destroy the object.
    Event<Object&> OnRotationEnd, OnScaleEnd, OnMovementEnd;

private:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void Advance(Queue& list, float seconds);
    // Each returns whether its part is reached.
    bool Move(const ActionHolder& request, float amount) const;
    bool Turn(const ActionHolder& request, float amount) const;
    bool Scale(const ActionHolder& request, float amount) const;
};

}  // namespace ObjectManager
}  // namespace Controllers

inline namespace PluginManager {
/// Marks the object that carries the kit's tools.
class PluginToolsManager : public Component {};
}  // namespace PluginManager

}  // namespace Quorlin::Corvath

/*
 * Carries objects' positions, rotations and scales towards goals through three queues, one for
 * each update stage. AddEvent files a request and marks the parts that were not asked for as
 * reached. Advance then steps the open parts in the order position, rotation, scale, raises a
 * part's event in the step that reaches it, and drops the request once no part is open. The step
 * methods only report arrival; Advance keeps the flags.
 */
#include "drawing/input/object_controller.h"

#include "engine/core/time.h"

namespace Quorlin {

void ObjectController::AddEvent(Object& target, const Goal& goal, float speed, bool isLocal,
                                AvailableUpdateModes mode) {
    const auto request = std::make_shared<ActionHolder>(
        ActionHolder{target, goal.position.value_or(Vec3(0)), goal.scale.value_or(Vec3(1)),
                     goal.rotation.value_or(kNoRotation), speed, !goal.position, !goal.rotation, !goal.scale, isLocal});
    switch (mode) {
        case AvailableUpdateModes::Normal: return ActiveEvents.push_back(request);
        case AvailableUpdateModes::Late: return LateActiveEvents.push_back(request);
        case AvailableUpdateModes::Fixed: return FixedActiveEvents.push_back(request);
    }
}

void ObjectController::FixedUpdate() { Advance(FixedActiveEvents, Time::kFixedDelta); }
void ObjectController::Update() { Advance(ActiveEvents, Time::Delta()); }
void ObjectController::LateUpdate() { Advance(LateActiveEvents, Time::Delta()); }

void ObjectController::Advance(Queue& list, float seconds) {
    std::erase_if(list, [](const Request& request) { return !request->TargetObject; });
    // Walks a copy, so that a handler may change the queue; a request that it adds first moves in
    // a later pass.
    for (const Request& request : Queue(list)) {
        const auto advance = [&](bool& reached, auto step, const Event<Object&>& onEnd) {
            // Tested before each part, because the handler of the part before may have destroyed
            // the object or removed the request.
            if (reached || !request->TargetObject || std::ranges::find(list, request) == list.end()) return;
            reached = (this->*step)(*request, request->MovementSpeed * seconds);
            if (reached) onEnd.Raise(*request->TargetObject);
        };
        advance(request->ReachedPos, &ObjectController::Move, OnMovementEnd);
        advance(request->ReachedRot, &ObjectController::Turn, OnRotationEnd);
        advance(request->ReachedScale, &ObjectController::Scale, OnScaleEnd);
        if (request->ReachedPos && request->ReachedRot && request->ReachedScale) return RemoveUsedObejct(request, list);
    }
}

// Arrival is judged by the distance before the step: with a limit of 0.2 and steps of 0.1, a gap
// of 0.25 shrinks to 0.15 unreported, and the next step reports arrival.
bool ObjectController::Move(const ActionHolder& request, float amount) const {
    constexpr float kNoDistance = 0.00001f;
    Object& object = *request.TargetObject;
    Vec3 position = request.IsLocal ? object.LocalPosition() : object.Position();
    const float distance = glm::distance(position, request.targetLocation);
    if (distance > kNoDistance) position += (request.targetLocation - position) / distance * amount;
    request.IsLocal ? object.SetLocalPosition(position) : object.SetPosition(position);
    return distance < stoppingDist;
}

bool ObjectController::Turn(const ActionHolder& request, float amount) const {
    constexpr float kPracticallyEqual = 0.999999f;
    Object& object = *request.TargetObject;
    const Quat rotation =
        glm::normalize(glm::slerp(object.WorldRotation(), request.targetRotation, std::clamp(amount, 0.0f, 1.0f)));
    if (request.IsLocal) {
        object.m_Rotation = rotation;
    } else {
        object.SetWorldRotation(rotation);
    }
    // A quaternion and its negative are the same rotation, hence the absolute value. Close to 1
    // the angle counts as 0, since rounding could push acos out of its domain.
    const float likeness = std::abs(glm::dot(object.WorldRotation(), request.targetRotation));
    return (likeness > kPracticallyEqual ? 0 : glm::degrees(2 * std::acos(likeness))) < stoppingDist;
}

bool ObjectController::Scale(const ActionHolder& request, float amount) const {
    Vec3& scale = request.TargetObject->m_Scale;
    if (glm::distance(scale, request.targetScale) < stoppingDist) return true;
    // Closes a fraction of the gap that is left: an amount of 0.1 turns a gap of 1 into 0.9, then
    // 0.81.
    scale = glm::mix(scale, request.targetScale, std::clamp(amount, 0.0f, 1.0f));
    return false;
}

}  // namespace Quorlin

#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"

namespace Quorlin {

/// Moves the rigid bodies and reports contacts. A scene without a rigid body costs nothing.
class Physics : public Service<Physics> {
public:
    static constexpr float kGravity = 9.81f;

    Physics();
    ~Physics();

    /// Whether the two were in contact after the last step.
    static bool AreTouching(const Collider2D& first, const Collider2D& second);

    // The steps of a frame, for the engine.
    void Step();
    /// Puts the objects between their last two steps, since frames and steps do not keep time with each other.
    void PlaceObjects();

private:
    friend class Rigidbody2D;
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Quorlin

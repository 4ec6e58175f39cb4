#pragma once

#include <optional>

#include "engine/physics/colliders.h"

namespace Quorlin {

/// Lets physics move its object. The colliders on the object and under it are its shape. Placing or scaling the object
/// by hand is fine at any time.
class Rigidbody2D : public Component {
public:
    /// A push through the centre of mass.
    void AddImpulse(Vec2 impulse) { m_Velocity += impulse / m_Mass; }

    /// A kinematic body feels neither gravity nor collisions: it moves by its velocity, or by hand.
    bool m_IsKinematic = false;
    Vec2 m_Velocity{0, 0};
    float m_GravityScale = 1;
    /// The body is weighed by these three, whatever its shape. The centre is in world units from the object.
    float m_Mass = 1;
    float m_Inertia = 1;
    Vec2 m_CenterOfMass{0, 0};
    float m_AngularDrag = 0;
    /// The body never leans further than this many degrees either way.
    std::optional<float> m_MaxTilt;

private:
    void OnEnable() override;
};

/// For components that want to hear of contacts: those of their object's colliders, and those of its rigid body.
///
/// Two colliders meet when at least one belongs to a rigid body. With a trigger among them they pass through each
/// other, however either is moved; otherwise they collide, if one body is not kinematic. Calls come after a physics
/// step, once for each pair of colliders, and may do anything. Switching a collider off ends its contacts; a destroyed
/// one is not reported.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnCollisionEnter(Collider2D& /*other*/) {}
    virtual void OnCollisionExit(Collider2D& /*other*/) {}
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}
};

}  // namespace Quorlin

/*
 * Keeps a Box2D world in line with the scene's rigid bodies and colliders. Step drops mirrored
 * entries that no longer match, adds missing colliders, pushes the rigid bodies' values in,
 * advances the world and reads the velocities back. It then compares the touching pairs with those
 * of the previous step and calls the ContactListeners. PlaceObjects moves the objects to poses
 * between the last two steps. Both work on Physics::State, where Body::placed tells a move by
 * physics from one by hand.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <list>

#include "engine/core/time.h"

namespace Quorlin {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Box2D cannot work with corners that are nearly one, or endlessly far away.
constexpr float kShortestEdge = 0.02f;
constexpr float kFarthestPoint = 1e5f;

b2Vec2 ToBox(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromBox(b2Vec2 vector) { return {vector.x, vector.y}; }

/// x, y and the angle in radians.
using Pose = Vec3;

Pose PoseOf(const b2Body& body) { return {FromBox(body.GetPosition()), body.GetAngle()}; }

// The angle is that of the object's right-hand axis seen in the xy plane, so it stays within half
// a turn either way, while a Box2D angle keeps counting.
Pose PoseOf(const Object& object) {
    const Vec3 right = object.WorldRotation() * Vec3(1, 0, 0);
    return {Vec2(object.Position()), std::atan2(right.y, right.x)};
}

// A rigid body that is not running counts as none; its colliders then get static bodies of their
// own.
Rigidbody2D* RigidbodyOf(const Collider2D& collider) {
    auto* rigidbody = collider.Owner().GetInParents<Rigidbody2D>();
    return rigidbody && rigidbody->IsRunning() ? rigidbody : nullptr;
}

/// From `object`'s space to that of the body on `carrier`. It leaves the body's own pose out, so it stays exactly the
/// same while the body moves.
Mat4 ToBodySpace(const Object& object, const Object& carrier) {
    // A Box2D body has a position and an angle but no scale, so the carrier's scale has to go into
    // the outline. `object` must be the carrier or lie below it, or the walk up the parents would
    // not end here.
    if (&object == &carrier) return ScaleAndMove(carrier.WorldScale(), {0, 0});
    return ToBodySpace(*object.Parent(), carrier) * object.LocalToParent();
}

void AddFixtures(b2Body& body, const Outline& outline, b2FixtureDef fixture, std::vector<b2Fixture*>& fixtures) {
    const auto add = [&](const b2Shape& shape) {
        fixture.shape = &shape;
        // Box2D clones the shape, so the callers' local shapes may go out of scope afterwards.
        fixtures.push_back(body.CreateFixture(&fixture));
    };
    std::vector<b2Vec2> points;
    for (const Vec2 point : outline.points) {
        // Written as a negation so that NaN is refused too. One such point leaves the whole
        // collider without fixtures.
        if (!(glm::length(point) < kFarthestPoint)) return;
        // Compares with the last corner kept, not the last one seen: of x = 0, 0.01 and 0.03, the
        // second is dropped and the third stays.
        if (points.empty() || glm::distance(FromBox(points.back()), point) > kShortestEdge)
            points.push_back(ToBox(point));
    }
    switch (outline.kind) {
        case Outline::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = points.front();
            circle.m_radius = outline.radius;
            return add(circle);
        }
        case Outline::Kind::Open:
            for (size_t i = 1; i < points.size(); ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided(points[i - 1], points[i]);
                add(edge);
            }
            return;
        case Outline::Kind::Convex:
            // Cuts the outline into a fan of triangles around the first corner, since a Box2D
            // polygon takes few corners. Five corners give three triangles. The fan matches the
            // outline only if that is convex.
            for (size_t i = 2; i < points.size(); ++i) {
                const b2Vec2 corners[] = {points[0], points[i - 1], points[i]};
                const b2Vec2 side = corners[1] - corners[0], other = corners[2] - corners[0];
                // The cross product divided by the longer side is the triangle's height over that
                // side. Sides (1, 0) and (1, 0.01) give about 0.01, below 0.02, so that sliver is
                // skipped. The absolute value admits both windings.
                if (std::abs(b2Cross(side, other)) <= kShortestEdge * std::max(side.Length(), other.Length())) continue;
                b2PolygonShape triangle;
                triangle.Set(corners, std::size(corners));
                add(triangle);
            }
    }
}

// MirrorColliders stores this raw pointer. FindContacts may follow it because DropStale has
// removed the fixtures of destroyed colliders earlier in the same step.
Collider2D* ColliderOf(b2Fixture& fixture) { return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer); }

struct Contact {
    // Handles, because contacts are kept until the next step and a collider may be destroyed
    // before then.
    Handle<Collider2D> first, second;
    bool isTrigger = false;

    bool Joins(const Collider2D* a, const Collider2D* b) const {
        return (first.Get() == a && second.Get() == b) || (first.Get() == b && second.Get() == a);
    }
    // Neither the order of the two nor isTrigger counts, so a pair found from either side is the
    // same contact.
    bool operator==(const Contact& other) const { return Joins(other.first.Get(), other.second.Get()); }
};

using ContactHandler = void (ContactListener::*)(Collider2D&);

void Tell(Handle<Collider2D> collider, ContactHandler handler, Handle<Collider2D> other) {
    if (!collider) return;
    std::vector<Component*> components = collider->Owner().GetAll<Component>();
    const Rigidbody2D* rigidbody = RigidbodyOf(*collider);
    // A rigid body on the collider's own object is already covered by the first list; adding it
    // again would call its listeners twice.
    if (rigidbody && &rigidbody->Owner() != &collider->Owner()) {
        std::ranges::copy(rigidbody->Owner().GetAll<Component>(), std::back_inserter(components));
    }
    for (Component* component : components) {
        auto* listener = dynamic_cast<ContactListener*>(component);
        // `other` is checked before each call, because an earlier listener may have destroyed it.
        if (listener && component->IsRunning() && other) (listener->*handler)(*other);
    }
}

/// Reports the contacts of `contacts` that `others` lacks.
void Report(const std::vector<Contact>& contacts, const std::vector<Contact>& others, ContactHandler onTrigger,
            ContactHandler onCollision) {
    for (const Contact& contact : contacts) {
        if (std::ranges::count(others, contact) > 0) continue;
        // The kind is the one recorded with the contact, so an exit is reported as its enter was,
        // even if the collider has changed since.
        const ContactHandler handler = contact.isTrigger ? onTrigger : onCollision;
        Tell(contact.first, handler, contact.second);
        Tell(contact.second, handler, contact.first);
    }
}

struct FixtureQuery : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};

}  // namespace

/// A mirror of the scene in Box2D, brought up to date before every step.
struct Physics::State {
    struct Body {
        Handle<Rigidbody2D> source;
        b2Body* body = nullptr;
        Pose previous{0};
        /// Where physics last put the object. Anywhere else, it was moved by hand.
        std::optional<Pose> placed;
    };
    // Keeps the values its fixtures were built from, so that DropStale can compare them with the
    // collider as it is now.
    struct Shape {
        Handle<Collider2D> source;
        Handle<Rigidbody2D> carrier;
        Outline outline;
        bool isTrigger = false;
        /// The carrier's body, or else a static one of its own.
        b2Body* body = nullptr;
        bool ownsBody = false;
        std::vector<b2Fixture*> fixtures;
    };

    static Outline OutlineOf(const Collider2D& collider, const Rigidbody2D* carrier) {
        const Object& object = collider.Owner();
        return collider.OutlineIn(ToBodySpace(object, carrier ? carrier->Owner() : object));
    }

    void DropStale() {
        shapes.remove_if([this](const Shape& shape) {
            const Collider2D* collider = shape.source.Get();
            // A shape is kept only while everything it was built from is unchanged; otherwise it
            // goes, and MirrorColliders builds it anew. HasExpired keeps a shape whose carrier was
            // destroyed from passing for one that never had a carrier.
            if (collider && collider->IsRunning() && !shape.carrier.HasExpired() &&
                RigidbodyOf(*collider) == shape.carrier.Get() && collider->m_IsTrigger == shape.isTrigger &&
                OutlineOf(*collider, shape.carrier.Get()) == shape.outline) {
                return false;
            }
            // Newest first, which is the order in which Box2D finds them quickly.
            std::for_each(shape.fixtures.rbegin(), shape.fixtures.rend(),
                          [&](b2Fixture* fixture) { shape.body->DestroyFixture(fixture); });
            if (shape.ownsBody) world.DestroyBody(shape.body);
            return true;
        });
        // Follows the shapes, because destroying a body also frees its fixtures, and the pass
        // above still has to destroy those one by one.
        bodies.remove_if([this](const Body& body) {
            if (body.source && body.source->IsRunning()) return false;
            world.DestroyBody(body.body);
            return true;
        });
    }

    // Box2D bodies are static by default, which suits a collider without a carrier. Mirror gives
    // the body of a Rigidbody2D its real type.
    b2Body* NewBody() {
        b2BodyDef definition;
        definition.allowSleep = false;
        return world.CreateBody(&definition);
    }

    Body* Find(const Rigidbody2D* rigidbody) {
        const auto body = std::ranges::find(bodies, rigidbody, [](const Body& known) { return known.source.Get(); });
        return body == bodies.end() ? nullptr : &*body;
    }

    void MirrorColliders() {
        for (Collider2D* collider : Collider2D::AllRunning()) {
            if (std::ranges::any_of(shapes, [&](const Shape& shape) { return shape.source.Get() == collider; }))
                continue;
            Rigidbody2D* carrier = RigidbodyOf(*collider);
            // A running rigid body was entered into `bodies` by its OnEnable, and DropStale
            // removes only those that stopped, so Find has a result here.
            Shape& shape =
                shapes.emplace_back(Shape{collider, carrier, OutlineOf(*collider, carrier), collider->m_IsTrigger,
                                          carrier ? Find(carrier)->body : NewBody(), !carrier});
            b2FixtureDef fixture;
            fixture.isSensor = shape.isTrigger;
            fixture.friction = collider->m_Friction;
            fixture.userData.pointer = reinterpret_cast<uintptr_t>(collider);
            AddFixtures(*shape.body, shape.outline, fixture, shape.fixtures);
        }
        for (const Shape& shape : shapes) {
            if (!shape.ownsBody) continue;
            const Pose pose = PoseOf(shape.source->Owner());
            // Static fixtures hold scale but no pose, so moving such a collider needs just a new
            // transform, not new fixtures.
            if (pose != PoseOf(*shape.body)) shape.body->SetTransform(ToBox(pose), pose.z);
        }
    }

    static void Mirror(Body& mirror) {
        const Rigidbody2D& source = *mirror.source;
        b2Body& body = *mirror.body;
        const Pose pose = PoseOf(source.Owner());
        // The object usually shows a pose between two steps, so it may differ from the body
        // without having been moved. With the body at x = 1 and the object placed at 0.95, an
        // object still at 0.95 leaves the body at 1; one found at 3 takes the body there. On the
        // first step `placed` is empty, so the body goes to its object.
        if (pose != mirror.placed) body.SetTransform(ToBox(pose), pose.z);
        mirror.placed = pose;
        // Read after a move by hand, so PlaceObjects does not sweep the object across from its old
        // place.
        mirror.previous = PoseOf(body);

        // The type comes before the mass, since Box2D recalculates the mass when the type changes
        // and ignores SetMassData on a body that is not dynamic.
        body.SetType(source.m_IsKinematic ? b2_kinematicBody : b2_dynamicBody);
        const b2Vec2 center = ToBox(source.m_CenterOfMass);
        // Box2D wants the inertia about the body's origin, not about the centre of mass. With mass
        // 2, inertia 1 and a centre one unit away, that is 1 + 2 * 1 = 3.
        const b2MassData mass{source.m_Mass, center, source.m_Inertia + source.m_Mass * center.LengthSquared()};
        body.SetMassData(&mass);
        body.SetGravityScale(source.m_GravityScale);
        body.SetAngularDamping(source.m_AngularDrag);
        // Set after the mass, because SetMassData adjusts the velocity when the centre shifts on a
        // turning body.
        body.SetLinearVelocity(ToBox(source.m_Velocity));
    }

    static void ReadBack(const Body& mirror) {
        b2Body& body = *mirror.body;
        mirror.source->m_Velocity = FromBox(body.GetLinearVelocity());
        if (!mirror.source->m_MaxTilt) return;
        const float limit = glm::radians(*mirror.source->m_MaxTilt);
        if (std::abs(body.GetAngle()) <= limit) return;
        // Brings the body back to the limit on the side it leans to: with a limit of 30 degrees,
        // -35 becomes -30. Clearing the spin stops it from pushing on past the limit.
        body.SetTransform(body.GetPosition(), std::copysign(limit, body.GetAngle()));
        body.SetAngularVelocity(0);
    }

    std::vector<Contact> FindContacts() {
        std::vector<Contact> found;
        const auto add = [&](b2Fixture& a, b2Fixture& b) {
            const Contact contact{ColliderOf(a), ColliderOf(b), a.IsSensor() || b.IsSensor()};
            // Two colliders can touch through several fixtures, such as the two triangles of a
            // box, but count as one contact.
            if (std::ranges::count(found, contact) == 0) found.push_back(contact);
        };
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
            b2Fixture &a = *contact->GetFixtureA(), &b = *contact->GetFixtureB();
            // The list also holds pairs of which only the bounding boxes overlap, hence
            // IsTouching. Triggers are left to the loop below.
            if (contact->IsTouching() && !a.IsSensor() && !b.IsSensor()) add(a, b);
        }
        // Box2D's own contacts would miss the triggers of which neither side is dynamic.
        for (const Shape& shape : shapes) {
            if (!shape.isTrigger) continue;
            for (b2Fixture* trigger : shape.fixtures) {
                FixtureQuery query;
                world.QueryAABB(&query, trigger->GetAABB(0));
                for (b2Fixture* other : query.found) {
                    const b2Body& body = *other->GetBody();
                    // Leaves out colliders of the same body, and pairs in which neither side has a
                    // rigid body: after Mirror, a static body belongs to a collider without a
                    // carrier.
                    if (&body == shape.body || (shape.ownsBody && body.GetType() == b2_staticBody)) continue;
                    // The query compares bounding boxes only, so the shapes themselves are tested
                    // here. Circles, single edges and polygons have one child, hence index 0.
                    if (b2TestOverlap(trigger->GetShape(), 0, other->GetShape(), 0, shape.body->GetTransform(),
                                      body.GetTransform()))
                        add(*trigger, *other);
                }
            }
        }
        return found;
    }

    b2World world{{0, -kGravity}};
    std::list<Body> bodies;
    std::list<Shape> shapes;
    std::vector<Contact> contacts;
};

void Rigidbody2D::OnEnable() {
    Physics::State& state = *Physics::Get().m_State;
    // The check keeps a rigid body that is switched off and on again between two steps from
    // getting a second body.
    if (!state.Find(this)) state.bodies.push_back({this, state.NewBody()});
}

Physics::Physics() : m_State(std::make_unique<State>()) {}

// Defined here, where State is complete, as the unique_ptr needs that to delete it.
Physics::~Physics() = default;

bool Physics::AreTouching(const Collider2D& first, const Collider2D& second) {
    return std::ranges::any_of(Get().m_State->contacts,
                               [&](const Contact& contact) { return contact.Joins(&first, &second); });
}

void Physics::Step() {
    State& state = *m_State;
    state.DropStale();
    std::vector<Contact> now;
    // Without rigid bodies `now` stays empty, so contacts left from the step before are still
    // reported as ended.
    if (!state.bodies.empty()) {
        state.MirrorColliders();
        std::ranges::for_each(state.bodies, State::Mirror);
        state.world.Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
        std::ranges::for_each(state.bodies, State::ReadBack);
        now = state.FindContacts();
    }
    // Stored before any listener runs, so AreTouching already answers for this step. The reports
    // read local lists, which a listener cannot change.
    const std::vector<Contact> before = std::exchange(state.contacts, now);
    // Swapping the lists turns ends into starts: with AB and BC before, and BC and CD now, AB
    // exits first and then CD enters.
    Report(before, now, &ContactListener::OnTriggerExit, &ContactListener::OnCollisionExit);
    Report(now, before, &ContactListener::OnTriggerEnter, &ContactListener::OnCollisionEnter);
}

void Physics::PlaceObjects() {
    for (State::Body& mirror : m_State->bodies) {
        if (!mirror.source) continue;
        Object& object = mirror.source->Owner();
        const Pose current = PoseOf(*mirror.body);
        // An object moved by hand since the last placing is left alone, and the next Mirror takes
        // its pose over. One already at the body's pose needs no write.
        if (PoseOf(object) != mirror.placed || current == mirror.placed) continue;
        // At a quarter of the way from x = 1 to x = 2 the object is shown at 1.25. Both angles
        // come from the body, so the blend does not jump where an object's angle wraps round.
        const Pose pose = glm::mix(mirror.previous, current, Time::StepProgress());
        object.SetPosition(Vec2(pose));
        object.SetWorldRotation(Euler({0, 0, glm::degrees(pose.z)}));
        // Read back from the object instead of storing `pose`, because the angle may be rounded or
        // wrapped on its way through the rotation, and the later comparisons are exact.
        mirror.placed = PoseOf(object);
    }
}

}  // namespace Quorlin

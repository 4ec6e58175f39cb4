/*
 * Finds the colliders at a point and supplies their bounds and outlines. Colliders enter s_Known
 * when enabled, and the queries skip entries that are gone or not running. Contains takes a world
 * point into the object's space and removes m_Offset before the shape's own HoldsLocal tests it.
 */
#include "engine/physics/colliders.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace Quorlin {
namespace {

Rect BoundsOf(const std::vector<Vec2>& points) {
    Rect bounds;
    for (const Vec2 point : points) bounds.Include(point);
    return bounds;
}

// Sorting is compared first; where it is equal, the smaller z ranks higher. A collider without a
// sprite ranks with the default Sorting.
std::pair<Sorting, float> Height(const Collider2D* collider) {
    const auto* sprite = collider->Owner().Get<SpriteRenderer>();
    return {sprite ? sprite->m_Sorting : Sorting{}, -collider->Owner().Position().z};
}

}  // namespace

void Collider2D::OnEnable() {
    // Removes expired handles and this collider's earlier entry, so one that is enabled again is
    // listed once, at the back.
    std::erase_if(s_Known, [this](const Handle<Collider2D>& known) { return !known || known.Get() == this; });
    s_Known.emplace_back(*this);
}

std::vector<Collider2D*> Collider2D::AllAt(Vec2 worldPoint) {
    std::vector<Collider2D*> hits;
    for (const auto& collider : s_Known) {
        if (collider && collider->IsRunning() && collider->Contains(worldPoint))
            hits.insert(hits.begin(), collider.Get());
    }
    // The hits were gathered in reverse, and the sort is stable, so among equals the collider
    // enabled last comes first.
    std::ranges::stable_sort(hits, std::greater(), Height);
    return hits;
}

std::vector<Collider2D*> Collider2D::AllAtScreen(Vec2 screenPosition) {
    if (!Camera::HasMain()) return {};
    // Colliders are flat. A perspective camera meets them where its ray crosses the plane z = 0.
    const Vec3 near = Camera::Main().ScreenToWorld(screenPosition, 0);
    const Vec3 ray = Camera::Main().ScreenToWorld(screenPosition, 1) - near;
    // Goes along the ray until z is 0: with near.z = -10 and ray.z = 2 the factor is -5, which
    // adds five rays to the near point.
    return AllAt(near - ray * (near.z / ray.z));
}

std::vector<Collider2D*> Collider2D::AllRunning() {
    std::vector<Collider2D*> running;
    for (const auto& collider : s_Known) {
        if (collider && collider->IsRunning()) running.push_back(collider.Get());
    }
    return running;
}

Outline Collider2D::OutlineIn(const Mat4& space) const {
    Outline outline = LocalOutline();
    for (Vec2& point : outline.points) point = Apply(space, point + m_Offset);
    // A circle stays a circle, so the larger axis scale wins: scales of 2 and 3 triple the radius.
    outline.radius *= std::max(glm::length(Vec2(space[0])), glm::length(Vec2(space[1])));
    return outline;
}

bool Collider2D::Contains(Vec2 worldPoint) const {
    return HoldsLocal(Apply(Inverse2D(Owner().LocalToWorld()), worldPoint) - m_Offset);
}

Rect Collider2D::Bounds() const {
    return Apply(Owner().LocalToWorld() * ScaleAndMove({1, 1}, m_Offset), LocalBounds());
}

Outline BoxCollider2D::LocalOutline() const {
    const Vec2 half = m_Size / 2.0f;
    return {Outline::Kind::Convex, {-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

Rect EdgeCollider2D::LocalBounds() const { return BoundsOf(m_Points); }

Rect PolygonCollider2D::LocalBounds() const { return BoundsOf(m_Points); }

bool PolygonCollider2D::HoldsLocal(Vec2 point) const {
    bool inside = false;
    for (size_t i = 0; i < m_Points.size(); ++i) {
        const Vec2 a = m_Points[i], b = m_Points[(i + 1) % m_Points.size()];
        // Counts the edges crossed to the right of the point; an odd number means inside.
        // Comparing with > on both ends counts a shared corner once and skips level edges, so the
        // division is never by 0.
        if ((a.y > point.y) != (b.y > point.y) && point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    return inside;
}

}  // namespace Quorlin

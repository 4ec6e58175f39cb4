#pragma once

#include "engine/core/object.h"

namespace Quorlin {

/// A collider's shape as physics sees it.
struct Outline {
    enum class Kind { Circle, Open, Convex };
    Kind kind = Kind::Convex;
    std::vector<Vec2> points;  ///< For a circle, its centre.
    float radius = 0;
    bool operator==(const Outline&) const = default;
};

/// The outline of a world object, in the object's own space. While it runs, fingers can hit it (see
/// `PointerListener`) and point queries find it.
class Collider2D : public Component {
public:
    /// The running colliders that hold a point of the world, or lie under a screen position: the one whose sprite is
    /// drawn on top comes first.
    static std::vector<Collider2D*> AllAt(Vec2 worldPoint);
    static std::vector<Collider2D*> AllAtScreen(Vec2 screenPosition);
    static std::vector<Collider2D*> AllRunning();

    bool Contains(Vec2 worldPoint) const;
    /// In the world.
    Rect Bounds() const;
    /// `space` leads from the object's own space to the one wanted.
    Outline OutlineIn(const Mat4& space) const;

    Vec2 m_Offset{0, 0};
    bool m_IsTrigger = false;
    float m_Friction = 0.4f;

protected:
    void OnEnable() override;
    /// All about `m_Offset`.
    virtual bool HoldsLocal(Vec2 point) const = 0;
    virtual Rect LocalBounds() const = 0;
    virtual Outline LocalOutline() const = 0;

private:
    static inline std::vector<Handle<Collider2D>> s_Known;
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}) : m_Size(size) {}
    Vec2 m_Size;

private:
    bool HoldsLocal(Vec2 point) const override { return LocalBounds().Contains(point); }
    Rect LocalBounds() const override { return Rect::Around({0, 0}, m_Size); }
    Outline LocalOutline() const override;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : m_Radius(radius) {}
    float m_Radius;

private:
    bool HoldsLocal(Vec2 point) const override { return glm::length(point) <= m_Radius; }
    Rect LocalBounds() const override { return Rect::Around({0, 0}, Vec2(2 * m_Radius)); }
    Outline LocalOutline() const override { return {Outline::Kind::Circle, {Vec2(0)}, m_Radius}; }
};

/// An open line; it holds no point.
class EdgeCollider2D : public Collider2D {
public:
    explicit EdgeCollider2D(std::vector<Vec2> points = {}) : m_Points(std::move(points)) {}
    std::vector<Vec2> m_Points;

private:
    bool HoldsLocal(Vec2) const override { return false; }
    Rect LocalBounds() const override;
    Outline LocalOutline() const override { return {Outline::Kind::Open, m_Points}; }
};

/// Any shape will do for point queries; one that meets rigid bodies must be convex.
class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vec2> points = {}) : m_Points(std::move(points)) {}
    std::vector<Vec2> m_Points;

private:
    bool HoldsLocal(Vec2 point) const override;
    Rect LocalBounds() const override;
    Outline LocalOutline() const override { return {Outline::Kind::Convex, m_Points}; }
};

}  // namespace Quorlin

/*
 * Copies one collider's settings to another. Each shape is tried in turn, and only the kind that
 * both colliders share takes effect; a box copied to a circle changes just the offset.
 */
#include "common/object_extensions.h"

namespace Quorlin::inline Library::inline Extensions {
namespace {

template <class Kind, class Shape>
void CopyShape(Collider2D& destination, const Collider2D& source, Shape Kind::*shape) {
    // Casting pointers gives null for another kind, where casting references would throw.
    auto* to = dynamic_cast<Kind*>(&destination);
    const auto* from = dynamic_cast<const Kind*>(&source);
    if (to && from) to->*shape = from->*shape;
}

}  // namespace

void Collider2DExtension::CopyFrom(Collider2D& destCollider, const Collider2D& sourceCollider) {
    CopyShape(destCollider, sourceCollider, &BoxCollider2D::m_Size);
    CopyShape(destCollider, sourceCollider, &PolygonCollider2D::m_Points);
    CopyShape(destCollider, sourceCollider, &CircleCollider2D::m_Radius);
    destCollider.m_Offset = sourceCollider.m_Offset;
}

}  // namespace Quorlin::Library::Extensions

/*
 * Keeps a stroke's bounds in step with its points. Appending a point leaves the revision alone,
 * while replacing the points or editing the material takes a new one.
 */
#include "engine/render/stroke.h"

#include "engine/render/draw_list.h"

namespace Quorlin {

void Stroke::AddPoint(Vec3 point) {
    m_Points.push_back(point);
    m_Bounds.Include(point);
    NoteChange();
}

void Stroke::SetPoints(std::vector<Vec3> points) {
    m_Points = std::move(points);
    m_Bounds = {};
    for (const Vec3 point : m_Points) m_Bounds.Include(point);
    Revise();
}

// Counts as a change at the call, not at the write, so call it anew for each round of edits
// instead of keeping the reference.
StrokeMaterial& Stroke::EditMaterial() {
    Revise();
    return m_Material;
}

void Stroke::Draw(const DrawScope& scope) const {
    if (!m_Points.empty()) scope.list.AddStroke(m_Upright ? scope.Unturned() : scope, *this);
}

void StrokeGroup::PrepareDraw(DrawScope& scope) const { scope.group = this; }

void StrokeShelf::PrepareDraw(DrawScope& scope) const { scope.shelf = this; }

void TrailRenderer::BeforeDraw() {
    if (!m_Emitting) return;
    const Vec3 head = Owner().Position();
    if (Points().empty() || glm::distance(head, Points().back()) >= m_MinVertexDistance) AddPoint(head);
}

}  // namespace Quorlin

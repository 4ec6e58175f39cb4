#pragma once

#include <span>

#include "engine/core/object.h"
#include "engine/render/looks.h"

namespace Quorlin {

/// A glowing line through points. One point is a dot.
///
/// Strokes of one sorting order melt into each other, and a higher order covers a lower; give each gesture its own
/// order. They start on `SortingLayer::Page`, where adding points to the topmost order is nearly free. Put strokes
/// that move every frame on another sorting layer.
class Stroke : public Component {
public:
    std::span<const Vec3> Points() const { return m_Points; }
    int PointCount() const { return static_cast<int>(m_Points.size()); }
    void AddPoint(Vec3 point);
    void SetPoints(std::vector<Vec3> points);

    /// In world units, whatever the object's scale.
    float Width() const { return m_Width; }
    void SetWidth(float width) { Change(m_Width, width); }
    /// Shows only with `StrokeMaterial::Coloring::Line`.
    const Color& LineColor() const { return m_Color; }
    void SetColor(const Color& color) { Change(m_Color, color); }
    const StrokeMaterial& Material() const { return m_Material; }
    /// This stroke's own copy.
    StrokeMaterial& EditMaterial();
    void SetMaterial(const StrokeMaterial& material) { EditMaterial() = material; }

    /// Of the points, without the width.
    const Rect& Bounds() const { return m_Bounds; }
    /// Changes with everything but added points, and is never the same for two strokes. Every change, added points
    /// too, is noted to the parent of the object (`Object::ChildChanges`).
    uint64_t Revision() const { return m_Revision; }

    Sorting m_Sorting{SortingLayer::Page, 0};
    /// Whether the points are in the world, or move with the object.
    bool m_WorldSpace = true;
    /// For a round line off the page, such as a ring around its object's middle: it is shown without its object's
    /// turn, which would not show, so that a turning object does not repaint it.
    bool m_Upright = false;

private:
    void Draw(const DrawScope& scope) const override;
    void Change(auto& field, const auto& value) {
        if (std::exchange(field, value) != value) Revise();
    }
    void Revise() {
        m_Revision = ++s_Revisions;
        NoteChange();
    }

    static inline uint64_t s_Revisions = 0;
    uint64_t m_Revision = ++s_Revisions;
    std::vector<Vec3> m_Points;
    Rect m_Bounds;
    float m_Width = 0.4f;
    Color m_Color = kWhite;
    StrokeMaterial m_Material;
};

/// A stroke whose points are given to it.
class LineRenderer : public Stroke {};

/// A stroke that records where its object goes, once a frame, and never fades.
class TrailRenderer : public Stroke {
public:
    bool Emitting() const { return m_Emitting; }
    /// For good: the stroke keeps the points it has.
    void StopEmitting() {
        m_Emitting = false;
        Rest();
    }
    /// What its maker calls the look that it was made with. The engine never reads it.
    std::string m_LookName;
    /// Shorter moves add no point.
    float m_MinVertexDistance = 0.005f;

private:
    void BeforeDraw() override;

    bool m_Emitting = true;
};

/// Marks a finished group of strokes: everything under its object stays as it is until the object goes, or until
/// `Changed` is called. A frame then lists the group at once from what it listed before, rather than walking it.
class StrokeGroup : public Component {
public:
    StrokeGroup() { Rest(); }
    /// Goes up with each call of `Changed`.
    uint64_t Revision() const { return m_Revision; }
    void Changed() {
        ++m_Revision;
        Owner().NoteChange();
    }

private:
    friend class DrawList;
    friend class StrokeShelf;
    void PrepareDraw(DrawScope& scope) const override;

    uint64_t m_Revision = 0;
    /// What the group listed last, and for what.
    struct Listed;
    mutable std::shared_ptr<Listed> m_Listed;
};

/// Marks an object whose children that are finished groups (`StrokeGroup`) are never turned, scaled nor put on another
/// layer. A frame then lists all those groups at once from what it listed before, without a glance at each, for as
/// long as no child has been added, removed, placed, shown or hidden, and none has changed its components. The other
/// children are walked as ever.
class StrokeShelf : public Component {
public:
    StrokeShelf() { Rest(); }
    /// The indices of the children that the last listing did not take as finished groups, while no child has changed
    /// since; null when there was no listing or something changed. The finished groups show only the page's strokes.
    const std::vector<size_t>* ChildrenBesideGroups() const;

private:
    friend class DrawList;
    void PrepareDraw(DrawScope& scope) const override;

    struct Listed;
    mutable std::shared_ptr<Listed> m_Listed;
};

}  // namespace Quorlin

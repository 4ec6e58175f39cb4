#pragma once

#include "engine/core/template.h"
#include "engine/physics/colliders.h"
#include "engine/render/stroke.h"

namespace Quorlin {

/// Draws the finger's lines on its own object, a vehicle's body, unless the body's `Zoom` is enabled.
class DrawLine : public Component {
public:
    static constexpr const char* kCarBody = "CarBody";
    static constexpr const char* kBikeBody = "BikeBody";

    /// For new lines, on either body.
    static inline StrokeMaterial LineMaterial;
    static inline float LineWidth = 0;
    /// The template from which saved lines are made again, also in the level.
    static inline Template staticLinePrefab;
    static inline const ResetEachRun kReset{LineMaterial, LineWidth, staticLinePrefab};

    /// Switches zoom mode, if this tool's vehicle is the one shown.
    void Zoom();

    /// An object with a line renderer and an edge collider.
    Template linePrefab;
    Handle<Object> m_ZoomButton;

private:
    void Awake() override;
    void Update() override;
    void ShowZoomState(bool zooming) const;
    void CreateLine(Vec2 point);
    void AddPoint(Vec2 point);

    Handle<Object> currentLine;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, m_ZoomButton); }
};

}  // namespace Quorlin

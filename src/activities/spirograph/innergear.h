#pragma once

#include "activities/spirograph/outergear.h"

namespace Quorlin {

/// The gear, which follows the finger round the ring, and the lines that its pen leaves. A drag makes one line, which
/// pauses while the finger is off the gear.
class Innergear : public Component, public PointerListener {
public:
    /// The radius of the gear's picture.
    static constexpr float kUnscaledRadius = 1.5f;

    void SetInnerRadius(float value);
    void SetOuterRadius(float value);
    void SetPercentage(float value) { percentage = value; }
    /// Takes effect with the next line.
    void ChangeMaterial(const std::string& name);
    void Undo();
    void DeleteAll();

    Handle<Object> pobject;  ///< The pen, a child of the gear.
    Handle<outergear> og;
    /// Degrees of spin for each radian that the finger sweeps.
    float angularspeed = 0;
    Handle<Slider> innerRadiusSlider, outerRadiusSlider, percentageSlider;
    Template linePrefab;
    Handle<Object> AllLines;
    DrawingButtons m_Buttons;

private:
    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHeld(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { isDragging = isMouseDown = false; }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void StartLine();
    void Roll(Vec2 finger, Vec2 center);
    float GetangularVelocity(Vec2 finger, Vec2 center) const;
    void clearButtonStatus() const { m_Buttons.Enable(AllLines->ChildCount() > 0); }

    Handle<LineRenderer> lr;
    StrokeMaterial LineMaterial;
    float innerRadius = 0, outerRadius = 0, percentage = 0;
    float angle = 0;           ///< Of the gear about the ring's centre, from 0 to a full turn in radians.
    Vec2 mouseStartPos{0, 0};  ///< Where the finger landed on the gear or came back onto it.
    Vec2 prevD2{0, 0};         ///< The finger at the last step drawn.
    /// Where the finger left the gear; the line takes up again from there.
    std::optional<Vec2> exitPoint;
    bool isDragging = false, isMouseDown = false, isMouseEnter = false;

    void NeedParts(Parts& parts) const override {
        QUORLIN_NEED(parts, pobject, og, innerRadiusSlider, outerRadiusSlider, percentageSlider, AllLines);
    }
};

}  // namespace Quorlin

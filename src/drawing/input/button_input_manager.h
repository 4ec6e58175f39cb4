#pragma once

#include "drawing/input/mobile_inputs.h"
#include "engine/ui/event_system.h"

namespace Quorlin::inline Corvath::inline Inputs {

/// Makes its object a button: a UI element, or a world object with a collider of its own.
class ButtonInputManager : public MobileInputs, public PointerListener {
public:
    /// Colliders are flat, so a 3D button is hit where the camera's ray crosses its collider, like a 2D one.
    enum class AvailableObjectTypes { UIObject, Object2d, Object3d };

    explicit ButtonInputManager(AvailableObjectTypes type, LayerMask layers = LayerMask::All())
        : CurtType(type), RaycastLayer(layers) {}

    void OnTapped(const TouchData& touch) override;
    void OnTapMove(const TouchData&) override {}
    void OnTapStay(const TouchData& touch) override;
    void OnTapEnd(const TouchData& touch) override;
    void OnTapCancel(const TouchData&) override { isTapped = false; }
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;

    AvailableObjectTypes CurtType;
    LayerMask RaycastLayer;
    /// Each is raised with the button's own object.
    Event<Object&> OnTap, OnHeld, OnLeft;

private:
    void Update() override;
    void OnDisable() override { isTapped = isHeld = false; }
    bool IsUiButton() const { return CurtType == AvailableObjectTypes::UIObject; }
    bool IsUnder(const TouchData& touch) const;

    bool isTapped = false;
    bool isHeld = false;
};

}  // namespace Quorlin::Corvath::Inputs

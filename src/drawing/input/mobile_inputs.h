#pragma once

#include "engine/core/event.h"
#include "engine/physics/colliders.h"

namespace Quorlin::inline Corvath::inline Inputs::inline Mobile {

/// Turns each frame's touches into events. A scene whose components derive from `MobileInputs` has one.
class MobileInputManager : public Component {
public:
    struct TouchData {
        int TouchIndex = 0;
        Vec3 TouchPosition{0, 0, 0};  ///< Logical pixels.
    };

    Event<const TouchData&> HasTapped, HasMoved, HasHeld, HasEnded;
    /// The system took the finger away; `HasEnded` does not follow.
    Event<const TouchData&> HasCanceled;
    float mouseDragSenstivity = 2;
    /// Clears `isOnPc` at the first frame. The mouse still arrives, as finger 0.
    bool supportCrossPlatformTesting = true;
    bool supportMultiTouch = false;
    /// Reads the primary pointer as a mouse, which is held in every frame in which it is down.
    bool isOnPc = false;

private:
    void Start() override;
    void Update() override;
    void ReadTouches();
    void ReadMouse();

    Vec3 tempTouchPos{0, 0, 0};
};

/// Base of components that follow the scene's `MobileInputManager`. They hear of a touch in the order in which they
/// started.
class MobileInputs : public Component {
public:
    using TouchData = MobileInputManager::TouchData;

    virtual void OnTapped(const TouchData& touch) = 0;
    virtual void OnTapMove(const TouchData& touch) = 0;
    virtual void OnTapStay(const TouchData& touch) = 0;
    virtual void OnTapEnd(const TouchData& touch) = 0;
    virtual void OnTapCancel(const TouchData& touch) { OnTapEnd(touch); }

protected:
    /// An override calls this first.
    void Start() override;

    /// The topmost collider under the finger, if any.
    static Collider2D* ColliderUnder(const TouchData& touch, LayerMask layers = LayerMask::All());
    /// Whether a control, popup or banner lies between the finger and the world.
    static bool IsOverUi(const TouchData& touch);
};

}  // namespace Quorlin::Corvath::Inputs::Mobile

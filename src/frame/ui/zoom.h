#pragma once

#include "engine/core/object.h"

namespace Quorlin {

/// Zoom mode: while enabled, one finger pans the main camera, and two fingers or the wheel zoom it.
class Zoom : public Component {
public:
    explicit Zoom(float smallest = 0.1f, float largest = 0.3f) : zoomOutMin(smallest), zoomOutMax(largest) {}

    /// The bounds of the camera's orthographic size.
    float zoomOutMin;
    float zoomOutMax;

private:
    void Update() override;
    void ZoomBy(float increment) const;

    Vec3 touchStart{0, 0, 0};
    /// False until a press has been seen, and again after a pinch, so that the page never jumps under the finger.
    bool m_HasGrip = false;
};

/// Turns a two-finger pinch into an object's scale, strictly between two limits.
class PinchScaler {
public:
    /// For every frame in which exactly two fingers are down.
    void Follow(Object& target);

    Vec3 m_maxStickerScale{1.6f, 1.6f, 1.6f};
    Vec3 m_minStickerScale{0.2f, 0.2f, 0.2f};

private:
    float initialFingersDistance = 0;
    Vec3 initialScale{1, 1, 1};
};

/// Scales its object with any two fingers, wherever they are.
class StickerPinchZoom : public Component, public PinchScaler {
private:
    void Update() override;
};

}  // namespace Quorlin

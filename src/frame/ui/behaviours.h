#pragma once

#include "engine/content/picture.h"
#include "engine/render/camera.h"
#include "engine/render/stroke.h"
#include "engine/ui/event_system.h"

namespace Quorlin {

/// Says whether a press that began on its object's collider is still held.
class TouchHandler : public Component, public PointerListener {
public:
    /// The handler that started last.
    static inline Handle<TouchHandler> instanceTouchHandler;
    bool flag() const { return m_Flag; }

private:
    void Start() override { instanceTouchHandler = *this; }
    void OnPointerDown(const PointerEvent&) override { m_Flag = true; }
    void OnPointerUp(const PointerEvent&) override { m_Flag = false; }

    bool m_Flag = false;
};

/// Turns its object about the vertical axis, 100 degrees a second.
class Rotate : public Component {
private:
    void Start() override { angle = EulerAnglesOf(Owner().WorldRotation()); }
    void Update() override;

    Vec3 angle{0, 0, 0};
};

/// Tumbles its object about its own diagonal, 10 degrees a second.
class Rotation : public Component {
private:
    void Update() override;
};

/// Renders a camera off screen into a new sprite.
class ViewRenderManager : public Component {
public:
    Sprite GetRenderedView() const;

    int width = 512;
    int height = 512;
    Handle<Camera> TargetCam;
    bool matchScreenSize = false;
    bool matchMainCameraBG = true;
    std::string OutputName = "Drawn Sprite";

private:
    void Start() override;
};

/// Moves its world object, once, to the x of a screen element.
class WorldUIFixer : public Component {
public:
    Handle<Object> PositionRectRef;
    bool DisableAfterFix = false;

private:
    void Start() override;
};

class ConvertToLineRenderer : public Component {
public:
    /// A new object at the trail's place, whose line has the trail's material and its points, newest first.
    LineRenderer& CreateLineRenderer() const;

    Handle<TrailRenderer> m_TrailReference;
};

}  // namespace Quorlin

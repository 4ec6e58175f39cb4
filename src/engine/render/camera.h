#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace Quorlin {

/// Looks along its object's z axis. The screen shows the main camera; others render on request.
class Camera : public Component {
public:
    /// The camera whose object is tagged `kMainTag`. A scene that has world objects must have one.
    static Camera& Main() { return *s_Main; }
    static bool HasMain() { return static_cast<bool>(s_Main); }
    static constexpr std::string_view kMainTag = "MainCamera";

    /// The point under a screen position, `depth` in front of the camera.
    Vec3 ScreenToWorld(Vec2 screen, float depth = 0) const;
    /// The screen position, with the depth in front of the camera as z.
    Vec3 WorldToScreen(Vec3 world) const;
    /// From the world to the pixels of a picture of `size`; in perspective, still to be divided by w.
    Mat4 WorldToPixels(Vec2 size) const;
    /// How many pixels one unit takes up in a picture of that height; in perspective, at depth 1.
    float PixelsPerUnit(float height) const { return height / 2 / HalfHeight(); }
    bool IsPerspective() const { return m_FieldOfView > 0; }

    /// Takes over another camera's settings and place.
    void CopyFrom(const Camera& other);

    /// The part of the world that was in view when the camera woke. The page is kept at that view's sharpness.
    const Rect& HomeView() const { return m_HomeView; }

    float m_OrthographicSize = 5;  ///< Half the visible height, in world units.
    float m_FieldOfView = 0;       ///< Vertical, in degrees; 0 means orthographic.
    Color m_Background = kBlack;
    LayerMask m_CullingMask = LayerMask::All();
    /// An object that carries the page, such as a turning disc: strokes under it stay cached while it moves.
    Handle<Object> m_PageCarrier;

private:
    void Awake() override;
    float HalfHeight() const;

    static inline Handle<Camera> s_Main;
    Rect m_HomeView;
};

}  // namespace Quorlin

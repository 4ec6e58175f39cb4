#pragma once

#include "engine/core/scenes.h"

namespace Quorlin {

class Camera;

/// The root of a tree of UI objects; it sits at the top of the scene and fills the screen. Disabling it hides the tree
/// and lets touches through.
class Canvas : public Component {
public:
    /// Orders shared by the whole app; screens use the numbers below `kBanner`.
    static constexpr int kBanner = 500, kPopup = 600, kTransition = 900, kSystem = 950, kToast = 990;

    explicit Canvas(int order) : m_Order(order) {}

    /// A new canvas; returns its object.
    static Object& Create(std::string name, int order = 0);
    /// The objects of the running canvases.
    static std::vector<Object*> BackToFront();

    int m_Order;
    /// The camera that the canvas belongs with. UI is always drawn over the world, in screen space.
    Handle<Camera> m_Camera;
};

/// Fades everything under its object, and can let touches through it.
class CanvasGroup : public Component {
public:
    float m_Alpha = 1;
    bool m_BlocksRaycasts = true;

private:
    void PrepareDraw(DrawScope& scope) const override;
};

/// Nothing under its object shows, or can be touched, outside the object's rectangle.
class Mask : public Component {
private:
    void PrepareDraw(DrawScope& scope) const override;
};

}  // namespace Quorlin

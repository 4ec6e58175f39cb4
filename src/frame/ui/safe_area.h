#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Quorlin {

/// Anchors a child of a canvas to the screen's safe area, once.
class ScreenSafeArea : public Component {
private:
    void Awake() override;
};

/// Keeps a child of a canvas within the safe area along one axis, also when that area changes.
class SafeAreaAlongAxis : public Component {
public:
    /// Raised every frame with the bottom inset.
    Event<float> OnBottomMarginChanged;

protected:
    explicit SafeAreaAlongAxis(int axis) : m_Axis(axis) {}

private:
    void Awake() override { Update(); }
    void Update() override;

    int m_Axis;
    Rect _lastSafeArea{{0, 0}, {0, 0}};
    float _bottomMargin = 0;
};

class SafeWidthArea : public SafeAreaAlongAxis {
public:
    SafeWidthArea() : SafeAreaAlongAxis(0) {}
};

class SafeHeightArea : public SafeAreaAlongAxis {
public:
    SafeHeightArea() : SafeAreaAlongAxis(1) {}
};

/// Grows a panel by one of the screen's insets. `Top` and `Bottom` name the way in which the panel grows, so a `Top`
/// panel stands on the bottom edge and takes that edge's inset; `Left` and `Right` take their own side's.
class DirectionalSafeArea : public Component {
public:
    enum class Type { Top, Bottom, Left, Right };

    explicit DirectionalSafeArea(Type direction) : type(direction) {}

    Type type;

private:
    void Awake() override;
    void Update() override;

    float _offset = 1;  ///< Screen pixels per canvas unit.
    Rect _lastSafeArea{{0, 0}, {0, 0}};
    Vec2 _orginalPanelSize{0, 0};
};

}  // namespace Quorlin

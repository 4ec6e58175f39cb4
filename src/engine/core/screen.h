#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Quorlin {

/// The logical screen: 1920 pixels high whatever the window's real size, origin at the bottom left.
class Screen : public Service<Screen> {
public:
    static constexpr float kHeight = 1920;
    static constexpr float kMinWidth = kHeight * 9 / 20;
    static constexpr float kMaxWidth = kHeight * 3 / 4;

    /// Takes the shape of a window of `windowSize`, as far as the screens can be laid out for it.
    explicit Screen(Size windowSize)
        : m_Bounds{{0, 0},
                   {std::clamp(std::round(kHeight * Vec2(windowSize).x / Vec2(windowSize).y), kMinWidth, kMaxWidth),
                    kHeight}},
          m_SafeArea(m_Bounds) {}

    static float Width() { return Bounds().max.x; }
    static float Height() { return kHeight; }
    static Rect Bounds() { return Get().m_Bounds; }

    /// The part that no notch or system bar covers.
    static Rect SafeArea() { return Get().m_SafeArea; }
    static void SetSafeArea(Rect area) { Get().m_SafeArea = area; }

    /// The real pixels that the screen takes up in a window of `windowSize`; bars fill the rest.
    static Rect ViewportIn(Size windowSize) {
        const Vec2 window(windowSize);
        const Vec2 size = glm::round(Bounds().max * std::min(window.x / Width(), window.y / Height()));
        const Vec2 corner = glm::floor((window - size) / 2.0f);
        return {corner, corner + glm::max(size, 1.0f)};
    }

private:
    Rect m_Bounds;
    Rect m_SafeArea;
};

}  // namespace Quorlin

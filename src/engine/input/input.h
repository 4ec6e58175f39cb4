#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Quorlin {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger in this frame. It is listed one last time in the frame in which it lifts.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};  ///< Logical pixels from the bottom left.
    Vec2 delta{0, 0};     ///< Since the previous frame.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// The fingers and keys as they stand in this frame. The mouse is finger 0. A finger never lands and lifts in the same
/// frame.
class Input : public Service<Input> {
public:
    /// Oldest first.
    static const std::vector<Touch>& Touches() { return Get().m_Touches; }
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    /// The primary pointer is the finger that landed while there was none. It counts as held from the frame in which
    /// it went down up to, but not in, the frame in which it went up; its position stays after that.
    static bool PointerWentDown() { return Get().m_PointerPhase == TouchPhase::Began; }
    static bool PointerHeld() { return Get().m_Pointer.has_value(); }
    static bool PointerWentUp() { return Get().m_PointerPhase && !PointerHeld(); }
    static Vec2 PointerPosition() { return Get().m_PointerPosition; }

    /// The wheel's movement in this frame, in notches; up is positive.
    static float ScrollAxis() { return Get().m_Now.scroll; }
    static bool BackPressed() { return Get().m_Now.back && !Get().m_BackOwner; }
    /// While `owner` lives the back key is its alone, unless a later call names another: `BackPressed` stays false.
    static void CaptureBack(const Trackable& owner) { Get().m_BackOwner = owner; }
    static bool BackPressedFor(const Trackable& owner) { return Get().m_Now.back && Get().m_BackOwner.Get() == &owner; }
    /// What was typed in this frame, as UTF-8 with `kBackspace` for that key.
    static const std::string& TypedText() { return Get().m_Now.text; }
    static constexpr char kBackspace = '\b';

    /// While off, as at the start, a finger that lands beside another is ignored.
    static void SetMultiTouch(bool enabled) { Get().m_MultiTouch = enabled; }
    static bool IsMultiTouch() { return Get().m_MultiTouch; }

    // What the host reports; it shows from the next frame on. A lifting finger needs no position.
    void ReportTouch(int finger, TouchPhase phase, std::optional<Vec2> position = std::nullopt);
    void ReportScroll(float notches, Vec2 position);
    void ReportBack() { m_Next.back = true; }
    void ReportText(std::string_view text) { m_Next.text += text; }

    void BeginFrame();

private:
    struct Report {
        int finger;
        TouchPhase phase;
        std::optional<Vec2> position;
    };
    struct Keys {
        float scroll = 0;
        Vec2 scrollPosition{0, 0};
        bool back = false;
        std::string text;
    };
    /// False when the report has to wait for the next frame.
    bool Take(const Report& report);
    void FollowPointer();

    std::deque<Report> m_Reports;
    std::vector<Touch> m_Touches;
    std::optional<int> m_Pointer;
    std::optional<TouchPhase> m_PointerPhase;
    Vec2 m_PointerPosition{0, 0};
    Keys m_Now;
    Keys m_Next;
    Handle<const Trackable> m_BackOwner;
    bool m_MultiTouch = false;
};

}  // namespace Quorlin

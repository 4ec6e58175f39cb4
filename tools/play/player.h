#pragma once

#include <iosfwd>
#include <set>

#include "app/app.h"

namespace Quorlin {

/// Plays the app off screen with scripted fingers, on a virtual clock. Whatever cannot be done throws
/// `std::runtime_error` with the reason. Positions are logical pixels from the bottom left.
class Player {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr float kPatience = 60;

    explicit Player(const Options& options)
        : m_App(options), m_Seed(options.seed), m_InWindow(options.mode != Window::Mode::OffScreen) {}

    /// Runs the commands of docs/play.md, one a line, and writes their results to `out`.
    void RunScript(std::istream& script, std::ostream& out);

    /// Returns the real milliseconds that the frame took, drawing finished.
    double Frame();
    void Wait(float seconds);
    /// Runs frames until `condition` holds, for at most `patience` seconds.
    void WaitFor(const std::function<bool()>& condition, std::string_view what, float patience = kPatience);
    /// Until that scene is loaded and fully revealed.
    void Until(const std::string& scene, float patience = kPatience);
    /// Until no web request, decode of a downloaded picture or job of the file worker is in flight. Frames then come
    /// at their real pace, since servers and disks keep real time.
    void Settle();
    /// Goes straight to a scene through the transition, and waits for it.
    void Open(const std::string& scene, float patience = kPatience);

    /// Presses and releases the first touchable object of that name, after scrolling its list to it.
    void Tap(std::string_view name);
    void TapAt(Vec2 position);
    // Each of these runs one frame.
    void Down(int finger, Vec2 position) { Report(finger, TouchPhase::Began, position); }
    void Move(int finger, Vec2 position) { Report(finger, TouchPhase::Moved, position); }
    void Up(int finger) { Report(finger, TouchPhase::Ended, std::nullopt); }
    void Cancel(int finger) { Report(finger, TouchPhase::Canceled, std::nullopt); }
    void Back();
    /// Finger 0, one point a frame.
    void DrawStroke(const std::vector<Vec2>& points);

    /// The screen at the window's real size.
    Bitmap Shot() const;
    std::string Tree() const;
    /// Seeded random acts. Returns the scenes that were seen.
    std::set<std::string> Monkey(int acts);

    /// The real milliseconds of each frame since the last call, or the last `stats`.
    std::vector<double> TakeFrameTimes() { return std::exchange(m_FrameTimes, {}); }

    App& GetApp() { return m_App; }
    /// The middle of an object, on the screen.
    static Vec2 ScreenPositionOf(const Object& object);
    /// Why a finger could not press the object right now; none when it could.
    static std::optional<std::string> ObstacleTo(const Object& object);
    static void ScrollTo(const Object& object);

private:
    void Report(int finger, TouchPhase phase, std::optional<Vec2> position);
    void RunCommand(const std::string& line, std::ostream& out);
    std::string TakeStats();
    /// Lets the app run on its own, at the real pace, as `main` does.
    std::string Idle(float seconds);

    App m_App;
    uint64_t m_Seed;
    bool m_InWindow;
    std::vector<double> m_FrameTimes;
    std::set<std::string> m_Visited;
};

}  // namespace Quorlin

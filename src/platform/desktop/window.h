#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/content/bitmap.h"
#include "engine/core/event.h"

union SDL_Event;
struct SDL_Window;

namespace Quorlin {

/// The window with its OpenGL ES 3 context, and the pump that turns its events into the engine's input.
class Window {
public:
    enum class Mode { Windowed, Fullscreen, OffScreen };

    /// Throws `std::runtime_error` with a line for the user when there is no display or no usable OpenGL ES.
    /// A real window shows `ground` at once, before the engine is set up, so that the start is not a black hole.
    Window(Size size, Mode mode, const Color& ground);
    ~Window();

    Size PixelSize() const;
    int RefreshRate() const;
    void SetIcon(Bitmap icon);
    static void OpenLink(const std::string& address);

    /// Needs the engine. Closing the window, SIGINT and SIGTERM ask the application to quit.
    void PumpEvents(float secondsSinceLast);
    /// Returns once an event comes, or after `seconds`, never before.
    void WaitForEvent(float seconds);
    /// Ends a `WaitForEvent` at once. From any thread.
    static void Wake();
    /// Whether the window keeps what was drawn into it from one frame to the next, and can show only parts of it.
    bool KeepsPicture() const { return m_CopyPart != nullptr; }
    /// Shows what was drawn: only `parts` (in pixels from the bottom left) where the window keeps its picture and they
    /// are given, copied in as few rectangles as pays, else all of it.
    void Present(std::span<const Rect> parts = {});

    /// Degrees by which the arrow keys or a right-button drag want the view to go round.
    Event<Vec2> m_Orbit;

private:
    struct Library {
        explicit Library(Mode mode);
        ~Library();
    };
    void OnEvent(const SDL_Event& event);
    void OnMouse(const SDL_Event& event);
    /// From fractions of the window, counted from its top left, to the logical screen.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(Size point) const;

    Library m_Library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
    /// During a Ctrl + drag, the point about which the second finger mirrors the mouse.
    std::optional<Vec2> m_PinchCenter;
    /// Shows a part of what was drawn, where the window can.
    struct CopyPart;
    std::unique_ptr<const CopyPart> m_CopyPart;
};

}  // namespace Quorlin

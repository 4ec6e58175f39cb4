/*
 * Opens an SDL window with an OpenGL ES 3 context, shows finished frames in it and passes its
 * events on. Once a frame PumpEvents empties the queue: OnEvent deals with touches, keys and
 * window changes and leaves the rest to OnMouse, which plays one finger, or two while pinching.
 * Positions go through ToScreen, so that the input gets logical coordinates whatever the window's
 * size. Present either swaps whole frames or copies rectangles, depending on whether the
 * constructor found a CopyPart. A signal only sets a flag, which the next PumpEvents turns into a
 * quit.
 */
#include "platform/desktop/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <signal.h>

#include <csignal>
#include <stdexcept>

#include "engine/content/sdl_surface.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps Mesa loaded. Once it is unloaded, what it had set aside for the life of the process looks like a leak.
extern "C" int dlclose(void*) { return 0; }
// The sanitizer guesses the size of Mesa's thread-local data, and now and then crashes on a wrong guess.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
// SDL leaves the session bus's library running, by design.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace Quorlin {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kPinchFinger = 1;
constexpr Vec2 kPinchOffset{90, 90};
constexpr float kOrbitDegreesPerSecond = 70;
constexpr float kOrbitDegreesPerPixel = 0.3f;

/// Set by a signal to end. A handler may do little else; the loop quits the app, saving what the child made.
volatile std::sig_atomic_t g_EndSignalled = 0;

void OnEndSignal(int /*signal*/) { g_EndSignalled = 1; }

void HandleEndSignals() {
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

SDL_Window* CreateWindow(Size size, Window::Mode mode) {
    // SDL picks the window's pixel format by these attributes, so they have to be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_DisplayMode desktop;
    // If the desktop's mode cannot be read, the window opens at the size asked for instead of
    // failing.
    if (mode == Window::Mode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = {desktop.w, desktop.h};
    }
    return SDL_CreateWindow("Quorlin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

}  // namespace

/// Under X, with a GLX context that can copy parts of its back buffer to the window: the back buffer then keeps its
/// picture from one frame to the next.
struct Window::CopyPart {
    using Function = void (*)(::Display*, ::Window, int, int, int, int);
    Function function;
    ::Display* display;
    ::Window drawable;

    // Needs the window's context to be current, as it asks GLX for it. Each test that fails gives
    // null, and Present then swaps whole frames.
    static std::unique_ptr<const CopyPart> Find(SDL_Window* window) {
        SDL_SysWMinfo info;
        // SDL fills in `info` only if the caller has first written there the version it was built
        // with.
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
        using CurrentContext = void* (*)();
        using QueryExtensions = const char* (*)(::Display*, int);
        const auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
        const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        // A context made through EGL has no GLX context.
        if (!current || !current() || !query) return nullptr;
        ::Display* display = info.info.x11.display;
        const char* extensions = query(display, DefaultScreen(display));
        if (!extensions || std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
            return nullptr;
        // Looked up only after the extension was found in the list, because GLX may return a
        // pointer even for a function that the driver lacks.
        const auto copy = reinterpret_cast<Function>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
        return copy ? std::make_unique<const CopyPart>(CopyPart{copy, display, info.info.x11.window}) : nullptr;
    }
};

// The hints come before SDL_Init, which reads the video driver and the signal setting as it
// starts.
Window::Library::Library(Mode mode) {
    // Otherwise SDL would repeat each touch as a mouse event, and one tap would be reported as two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL would otherwise install its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Even a program started in the background, which inherits an ignored SIGINT, ends on one.
    if (mode != Mode::OffScreen) HandleEndSignals();
    // The override beats even a driver named in the environment. It also makes the display test
    // below succeed, as an off-screen window needs no display.
    if (mode == Mode::OffScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself the library would fall back on drawing where nobody sees it.
    const bool mayHaveDisplay =
        SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    // Set only after `mayHaveDisplay` is worked out, since from here on SDL_GetHint finds a driver
    // in any case. At default priority it gives way to a driver chosen in the environment or just
    // above.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if (!mayHaveDisplay || SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(
            "there is no display to open a window on; without one, try: xvfb-run -s '-screen 0 1280x1024x24' ./run");
    }
}

Window::Library::~Library() { SDL_Quit(); }

// The members are made in the order library, window, context, and go in reverse, so that SDL_Quit
// comes last. A window that could not be created gives a null context, so one test below catches
// both failures.
Window::Window(Size size, Mode mode, const Color& ground)
    : m_Library(mode),
      m_Window(CreateWindow(size, mode), SDL_DestroyWindow),
      m_Context(m_Window ? SDL_GL_CreateContext(m_Window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!m_Context) throw std::runtime_error(fmt::format("OpenGL ES 3 is not usable: {}", SDL_GetError()));
    SDL_GL_SetSwapInterval(1);
    // On a desktop SDL begins with text input switched on. From here SDL_TEXTINPUT events come
    // only once something starts it again.
    SDL_StopTextInput();
    if (mode == Mode::OffScreen) return;
    m_CopyPart = CopyPart::Find(m_Window.get());
    Log::Debug("The window shows {}", m_CopyPart ? "only the parts of a frame that changed" : "frames whole");
    gl::Surface{nullptr, {{0, 0}, PixelSize()}}.ClearAll(ground);
    Present();
    Log::Info("The first picture is on screen");
}

// Defined here because deleting `m_CopyPart` needs the whole of CopyPart, which the header only
// declares.
Window::~Window() = default;

// At least 1 each way, so that what is computed from it, such as the viewport in ToScreen, does
// not start from an empty window.
Size Window::PixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(m_Window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

// SDL gives 0 for a rate it does not know, and the zeroed `mode` stays as it is when the call
// fails. Both end as 60.
int Window::RefreshRate() const {
    constexpr int kUnknownRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUnknownRate;
}

void Window::SetIcon(Bitmap icon) { SDL_SetWindowIcon(m_Window.get(), SurfaceOver(icon).get()); }

void Window::OpenLink(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Error("Cannot open {}: {}", address, SDL_GetError());
}

void Window::Present(std::span<const Rect> parts) {
    if (!m_CopyPart) return SDL_GL_SwapWindow(m_Window.get());
    const Size whole = PixelSize();
    const std::array all{Rect{{0, 0}, whole}};
    for (const Rect& part : parts.empty() ? std::span<const Rect>(all) : parts) {
        // Rounds outwards, so that pixels covered in part are copied too, then clips to the
        // window. A part from (10.4, 20.6) to (15.2, 30) becomes (10, 20) to (16, 30), which is 6
        // by 10 pixels. One that lies wholly outside ends up with no extent and is skipped.
        const Size low = glm::max(Size(glm::floor(part.min)), 0), high = glm::min(Size(glm::ceil(part.max)), whole);
        if (glm::all(glm::lessThan(low, high))) {
            m_CopyPart->function(m_CopyPart->display, m_CopyPart->drawable, low.x, low.y, high.x - low.x,
                                 high.y - low.y);
        }
    }
}

// The queue is emptied first, because SDL brings its keyboard state up to date as it handles
// events.
void Window::PumpEvents(float secondsSinceLast) {
    for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
    if (g_EndSignalled) Application::Quit();

    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // A key counts 1 while held and 0 otherwise, so opposite arrows cancel out.
    const Vec2 arrows(keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT],
                      keys[SDL_SCANCODE_UP] - keys[SDL_SCANCODE_DOWN]);
    // Scaled by time, so the speed does not depend on the frame rate: the right arrow held for
    // half a second adds up to 1 * 70 * 0.5 = 35 degrees.
    if (arrows != Vec2(0)) m_Orbit.Raise(arrows * kOrbitDegreesPerSecond * secondsSinceLast);
    Application::Get().m_NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::WaitForEvent(float seconds) {
    // The event stays in the queue for `PumpEvents`. Whole milliseconds, rounded up: a wait that ended a moment early
    // would find nothing due yet, and look again.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

void Window::Wake() {
    // The event only has to end the wait. OnEvent hands it to OnMouse, where no branch matches it.
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

// Flips y, as the fraction counts from the top and the viewport from the bottom. In a window of
// 1000 by 800 with a viewport from (100, 0) to (900, 800), the fraction (0.5, 0.25) is pixel (500,
// 600), which lies at (0.5, 0.75) of the viewport and so of the logical screen. Nothing is
// clamped: a point beside the viewport lands outside the screen's bounds.
Vec2 Window::ToScreen(Vec2 fraction) const {
    const Rect viewport = Screen::ViewportIn(PixelSize());
    return (Vec2{fraction.x, 1 - fraction.y} * Vec2(PixelSize()) - viewport.min) / viewport.Extent() *
           Screen::Bounds().max;
}

// SDL gives the mouse in window units, which on a dense display are larger than pixels, hence the
// division by the window's size and not by PixelSize. The half aims at the middle of a unit: in a
// width of 100, point 0 gives 0.005 and point 99 gives 0.995.
Vec2 Window::MouseToScreen(Size point) const {
    Size size;
    SDL_GetWindowSize(m_Window.get(), &size.x, &size.y);
    return ToScreen((Vec2(point) + 0.5f) / Vec2(size));
}

void Window::OnEvent(const SDL_Event& event) {
    const auto reportFinger = [&](TouchPhase phase) {
        // Numbers 0 and 1 belong to the mouse and its mirrored finger, so real fingers start at 2:
        // id 5 becomes 7. The mask cuts SDL's 64-bit id down to what fits an int.
        const int finger = kPinchFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff);
        Input::Get().ReportTouch(finger, phase, ToScreen({event.tfinger.x, event.tfinger.y}));
    };
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_FINGERDOWN: return reportFinger(TouchPhase::Began);
        case SDL_FINGERMOTION: return reportFinger(TouchPhase::Moved);
        case SDL_FINGERUP: return reportFinger(TouchPhase::Ended);
        case SDL_KEYDOWN:
            // Holding Escape goes back once, while Backspace and Return below repeat for as long
            // as they are held.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::Get().ReportBack();
            if (event.key.keysym.sym == SDLK_BACKSPACE) Input::Get().ReportText({&Input::kBackspace, 1});
            if (event.key.keysym.sym == SDLK_RETURN) Input::Get().ReportText("\n");
            return;
        case SDL_TEXTINPUT: return Input::Get().ReportText(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::Get().m_FocusChanged.Raise(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::Get().m_FocusChanged.Raise(false);
            return Renderer::Get().SetWindowSize(PixelSize());
        default: return OnMouse(event);
    }
}

void Window::OnMouse(const SDL_Event& event) {
    const auto report = [this](TouchPhase phase, Size point) {
        const Vec2 position = MouseToScreen(point);
        if (phase == TouchPhase::Began) {
            // Decided at the press and kept for the whole drag, so letting go of Ctrl midway does
            // not leave the second finger without its end.
            m_PinchCenter = SDL_GetModState() & KMOD_CTRL ? std::optional(position - kPinchOffset) : std::nullopt;
        }
        Input::Get().ReportTouch(kMouseFinger, phase, position);
        // The second finger is the mouse mirrored in the centre. A press at (500, 500) puts the
        // centre at (410, 410) and this finger at (320, 320); moving the mouse to (520, 520) sends
        // it to (300, 300), and the two spread apart.
        if (m_PinchCenter) Input::Get().ReportTouch(kPinchFinger, phase, 2.0f * *m_PinchCenter - position);
    };
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.state & SDL_BUTTON_LMASK) report(TouchPhase::Moved, {event.motion.x, event.motion.y});
        // Tested apart from the left button, as both may be held. Dragging 10 to the right and 10
        // down raises (-3, 3).
        if (event.motion.state & SDL_BUTTON_RMASK)
            m_Orbit.Raise(Vec2(-event.motion.xrel, event.motion.yrel) * kOrbitDegreesPerPixel);
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::Get().ReportScroll(event.wheel.preciseY, MouseToScreen({event.wheel.mouseX, event.wheel.mouseY}));
    } else if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
               event.button.button == SDL_BUTTON_LEFT) {
        report(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
               {event.button.x, event.button.y});
    }
}

}  // namespace Quorlin

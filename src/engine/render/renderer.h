#pragma once

#include <memory>
#include <span>

#include "engine/content/bitmap.h"
#include "engine/core/service.h"
#include "engine/storage/files.h"

namespace Quorlin {

class Camera;
class Component;
namespace gl {
class Target;
}

/// Draws the world and the UI. It needs an OpenGL ES 3 context for as long as it lives.
class Renderer : public Service<Renderer> {
public:
    Renderer(Size windowSize, const Path& fontFile);
    ~Renderer();

    /// The screen as it stands now, UI included, as a picture of `size`.
    static Bitmap CaptureScreen(Size size);
    /// What the window shows, as a shot of it would, while frames repaint only what changed in it; otherwise empty.
    static Bitmap ShownPicture();
    /// What `camera` sees, without UI, on its background colour.
    static Bitmap Render(const Camera& camera, Size size);
    /// `Render` of `others` over the page as the screen keeps it, for an orthographic camera that sees the page's
    /// strokes as the main camera does. Only the main camera walks the world, and it has listed the page before, so
    /// this costs little however many strokes the page has.
    static Bitmap RenderOverKeptPage(const Camera& camera, Size size, std::span<const Component* const> others);

    /// As the graphics driver gives it.
    static std::string DeviceName();

    /// Also makes the next frame be drawn, as after the window was uncovered.
    void SetWindowSize(Size size);
    /// The real pixels that the screen takes up.
    Size ScreenSize() const;

    /// Whether the window keeps what was drawn into it from one frame to the next, and can show parts of it. Then a
    /// frame that changes little paints only those parts, straight into the window.
    void KeepInWindow(bool keeps);
    /// Draws into the window, unless the picture would be the same as last time. Returns whether it drew.
    bool DrawFrame();
    /// The parts of the window, in its pixels from the bottom left, that the last drawn frame changed in a window that
    /// keeps its picture; empty when it changed all of it.
    std::span<const Rect> LastChanges() const;
    /// Paints what `components` show now, as the main camera sees them, over `target`, which stands for the whole
    /// screen. Returns the part of the world that the target covers.
    Rect PaintOver(const gl::Target& target, std::span<const Component* const> components);
    /// Lets go of what only the previous scene needed.
    void DropCaches();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Quorlin

#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/render/page_painter.h"

namespace Quorlin {
namespace {

const Camera* ScreenCamera() { return Camera::HasMain() && Camera::Main().IsRunning() ? &Camera::Main() : nullptr; }

}  // namespace

struct Renderer::State {
    explicit State(const Path& fontFile) : textures(fontFile) {}

    DrawList::Content ListScreen(Size size, bool live) {
        DrawList list(textures, ScreenCamera(), size, live);
        list.AddUi();
        return list.Take();
    }

    void Paint(const gl::Surface& surface, const DrawList::Content& content, const Camera* camera, bool live) {
        std::vector<StrokeDraw> run;
        const auto paintRun = [&] {
            if (!run.empty())
                strokes.Paint(surface, {content.worldToPixels, content.pixelsPerUnit}, run, surface.Bounds());
            run.clear();
        };
        for (const DrawList::Step& step : content.steps) {
            if (step.kind != DrawList::Kind::Quad) quads.Flush(surface);
            if (step.kind != DrawList::Kind::Stroke) paintRun();
            switch (step.kind) {
                case DrawList::Kind::Quad: quads.Paint(surface, content.quads[step.index]); break;
                case DrawList::Kind::Stroke: run.push_back(content.strokes[step.index]); break;
                case DrawList::Kind::Page:
                    page.Paint(surface, content, camera->HomeView(), viewport.Extent(), live);
                    break;
            }
        }
        quads.Flush(surface);
        paintRun();
    }

    Bitmap PaintOffScreen(const DrawList::Content& content, const Camera* camera) {
        const gl::Target target(content.size);
        gl::Surface::Of(target).ClearAll(content.background);
        Paint(gl::Surface::Of(target), content, camera, false);
        return target.Read();
    }

    Textures textures;
    StrokePainter strokes;
    QuadPainter quads;
    PagePainter page{strokes, quads};
    Rect viewport;
    std::optional<DrawList::Content> shown;
};

Renderer::Renderer(Size windowSize, const Path& fontFile) : m_State(std::make_unique<State>(fontFile)) {
    SetWindowSize(windowSize);
}

Renderer::~Renderer() = default;

Bitmap Renderer::CaptureScreen(Size size) {
    State& state = *Get().m_State;
    Bitmap picture = state.PaintOffScreen(state.ListScreen(size, false), ScreenCamera());
    for (Rgba& pixel : picture.Pixels()) {
        if (pixel.a != 255) pixel = FromPremultiplied({Vec3(ToPremultiplied(pixel)), 1});
    }
    return picture;
}

Bitmap Renderer::Render(const Camera& camera, Size size) {
    State& state = *Get().m_State;
    return state.PaintOffScreen(DrawList(state.textures, &camera, size, false).Take(), &camera);
}

std::string Renderer::DeviceName() { return gl::DeviceName(); }

void Renderer::SetWindowSize(Size size) {
    m_State->viewport = Screen::ViewportIn(size);
    m_State->shown.reset();
}

Size Renderer::ScreenSize() const { return m_State->viewport.Extent(); }

bool Renderer::DrawFrame() {
    State& state = *m_State;
    state.textures.NextFrame();
    DrawList::Content content = state.ListScreen(ScreenSize(), true);
    if (content == state.shown && (content.page.empty() || !state.page.IsSharpening())) return false;

    const gl::Surface window{nullptr, state.viewport};
    window.ClearAll(kBlack);
    if (content.background != kBlack) window.ClearClip(content.background);
    state.Paint(window, content, ScreenCamera(), true);
    state.shown = std::move(content);
    return true;
}

Rect Renderer::PaintOver(const gl::Target& target, std::span<const Component* const> components) {
    State& state = *m_State;
    const Camera* camera = ScreenCamera();
    const Size size = target.Picture().Dimensions();
    DrawList list(state.textures, camera, size, false, false);
    for (const Component* component : components) list.AddDrawsOf(*component);
    const DrawList::Content content = list.Take();
    if (camera) state.Paint(gl::Surface::Of(target), content, camera, false);
    return Apply(Inverse2D(content.worldToPixels), Rect{{0, 0}, size});
}

void Renderer::DropCaches() {
    m_State->page.Forget();
    m_State->textures.Clear();
}

}  // namespace Quorlin

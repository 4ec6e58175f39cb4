#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/render/page_painter.h"

namespace Quorlin {
namespace {

const Camera* ScreenCamera() { return Camera::HasMain() && Camera::Main().IsRunning() ? &Camera::Main() : nullptr; }

/// The whole pixels that a quad may touch.
Rect Covered(const QuadDraw& quad) {
    Rect area;
    for (const Vec2 corner : quad.corners) area.Include(corner);
    return {glm::floor(area.min) - 1.0f, glm::ceil(area.max) + 1.0f};
}

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

Rect Joined(Rect a, const Rect& b) {
    a.Include(b);
    return a;
}

/// Fewer rectangles that cover `rects`, joining first those that overlap and then those whose join adds least.
std::vector<Rect> Merged(std::vector<Rect> rects, size_t most) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (!rects[i].Overlaps(rects[j])) continue;
                rects[i].Include(rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                joined = true;
                j = i;
            }
        }
    }
    while (rects.size() > most) {
        size_t bestI = 0, bestJ = 1;
        float least = std::numeric_limits<float>::max();
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const float added = AreaOf(Joined(rects[i], rects[j])) - AreaOf(rects[i]) - AreaOf(rects[j]);
                if (added < least) std::tie(least, bestI, bestJ) = std::tuple(added, i, j);
            }
        }
        rects[bestI].Include(rects[bestJ]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    return rects;
}

/// The parts of the picture in which `now` differs from `before`, when only quads have changed and they cover little
/// of it; otherwise none, and the picture is painted whole.
std::optional<std::vector<Rect>> ChangedParts(const DrawList::Content& before, const DrawList::Content& now) {
    // More passes than this cost more than they save; so does repainting most of the picture.
    constexpr size_t kMostParts = 8;
    constexpr float kMostShare = 0.6f;
    if (before.size != now.size || before.background != now.background || before.worldToPixels != now.worldToPixels ||
        before.pageToPixels != now.pageToPixels || before.pixelsPerUnit != now.pixelsPerUnit ||
        before.steps != now.steps || before.strokes != now.strokes || !before.page.empty() || !now.page.empty() ||
        before.quads.size() != now.quads.size()) {
        return std::nullopt;
    }
    std::vector<Rect> changed;
    for (size_t i = 0; i < now.quads.size(); ++i) {
        if (before.quads[i] == now.quads[i]) continue;
        changed.push_back(Covered(before.quads[i]));
        changed.push_back(Covered(now.quads[i]));
    }
    const Rect picture{{0, 0}, now.size};
    float area = 0;
    std::vector<Rect> parts;
    for (const Rect& part : Merged(std::move(changed), kMostParts)) {
        const Rect inside = part.Intersection(picture);
        if (inside.IsEmpty()) continue;
        area += AreaOf(inside);
        parts.push_back(inside);
    }
    if (area > kMostShare * AreaOf(picture)) return std::nullopt;
    return parts;
}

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
                case DrawList::Kind::Quad: {
                    // Quads that the limit leaves out would not show.
                    const QuadDraw& quad = content.quads[step.index];
                    if (!surface.limit || Covered(quad).Overlaps(*surface.limit)) quads.Paint(surface, quad);
                    break;
                }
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
    /// What the window shows, kept while frames repaint only what changed.
    std::unique_ptr<gl::Target> kept;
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

Bitmap Renderer::ShownPicture() {
    const State& state = *Get().m_State;
    return state.kept ? state.kept->Read() : Bitmap();
}

Bitmap Renderer::Render(const Camera& camera, Size size) {
    State& state = *Get().m_State;
    return state.PaintOffScreen(DrawList(state.textures, &camera, size, false).Take(), &camera);
}

Bitmap Renderer::RenderOverKeptPage(const Camera& camera, Size size, std::span<const Component* const> others) {
    const Camera* screen = ScreenCamera();
    if (!screen) return Render(camera, size);
    State& state = *Get().m_State;
    DrawList list(state.textures, &camera, size, false, false);
    for (const Component* component : others) list.AddDrawsOf(*component);
    DrawList::Content content = list.Take();
    // The page's strokes are listed in the page's own space, the same for every camera that sees it.
    content.page = DrawList(state.textures, screen, state.viewport.Extent(), false).Take().page;
    if (!content.page.empty()) {
        const DrawList::Step page{{SortingLayer::Page, std::numeric_limits<int>::max()}, 0, DrawList::Kind::Page};
        content.steps.insert(std::ranges::upper_bound(content.steps, page.sorting, {}, &DrawList::Step::sorting), page);
    }
    return state.PaintOffScreen(content, &camera);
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
    const auto parts = state.shown ? ChangedParts(*state.shown, content) : std::nullopt;
    if (!parts) {
        // A picture that changes all over goes straight to the window.
        state.kept.reset();
        window.ClearAll(kBlack);
        if (content.background != kBlack) window.ClearClip(content.background);
        state.Paint(window, content, ScreenCamera(), true);
        state.shown = std::move(content);
        return true;
    }
    const Size size = state.viewport.Extent();
    gl::Surface kept;
    if (state.kept && state.kept->Picture().Dimensions() == size) {
        kept = gl::Surface::Of(*state.kept);
        for (const Rect& part : *parts) {
            kept.limit = part;
            kept.Use();
            kept.ClearClip(content.background);
            state.Paint(kept, content, ScreenCamera(), true);
        }
    } else {
        state.kept = std::make_unique<gl::Target>(size);
        kept = gl::Surface::Of(*state.kept);
        kept.ClearAll(content.background);
        state.Paint(kept, content, ScreenCamera(), true);
    }
    window.ClearAll(kBlack);
    state.kept->CopyTo(window);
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
    m_State->shown.reset();
}

}  // namespace Quorlin

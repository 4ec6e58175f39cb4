#include "engine/render/renderer.h"

#include "engine/core/screen.h"
#include "engine/render/page_painter.h"
#include "engine/render/stroke_painter.h"

namespace Quorlin {
namespace {

const Camera* ScreenCamera() { return Camera::HasMain() && Camera::Main().IsRunning() ? &Camera::Main() : nullptr; }

/// The whole pixels that a quad may touch.
Rect Covered(const QuadDraw& quad) {
    Rect area;
    for (const Vec2 corner : quad.corners) area.Include(corner);
    return {glm::floor(area.min) - 1.0f, glm::ceil(area.max) + 1.0f};
}

/// Whether `quad` is a plain, upright, opaque colour over the whole of `part`, so that it paints over whatever was
/// there.
bool HidesWhole(const QuadDraw& quad, const Rect& part) {
    const Vec2 low = quad.corners[0], high = quad.corners[3];
    const ShapeStyle& shape = quad.shape;
    return IsUpright(quad) && Rect{glm::min(low, high), glm::max(low, high)}.Contains(part) &&
           quad.clip.Contains(part) && !quad.texture.texture && shape.radius == 0 && shape.edge.a == 0 &&
           !quad.additive && quad.color.a == 1 && shape.fill.a == 1 && shape.bottomTint.a == 1;
}

/// Whether `a` and `b` share pixels, rather than only an edge.
bool Share(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.Width() > 0 && both.Height() > 0;
}

/// `rects` cut into pieces that do not overlap: each keeps, in up to four pieces, what those before it leave.
std::vector<Rect> Disjoint(std::span<const Rect> rects) {
    std::vector<Rect> pieces;
    for (const Rect& rect : rects) {
        std::vector<Rect> left{rect};
        for (const Rect& taken : std::span(pieces)) {
            std::vector<Rect> cut;
            for (const Rect& piece : left) {
                if (!Share(piece, taken)) {
                    cut.push_back(piece);
                    continue;
                }
                const Rect both = piece.Intersection(taken);
                for (const Rect& rest :
                     {Rect{piece.min, {piece.max.x, both.min.y}}, Rect{{piece.min.x, both.max.y}, piece.max},
                      Rect{{piece.min.x, both.min.y}, {both.min.x, both.max.y}},
                      Rect{{both.max.x, both.min.y}, {piece.max.x, both.max.y}}}) {
                    if (rest.Width() > 0 && rest.Height() > 0) cut.push_back(rest);
                }
            }
            left = std::move(cut);
        }
        pieces.insert(pieces.end(), left.begin(), left.end());
    }
    return pieces;
}

/// Adds where something was and where it is now: as one rectangle when that costs no more than two.
void AddMove(const Rect& then, const Rect& later, std::vector<Rect>& parts) {
    if (AddedByJoining(then, later) <= 0) return parts.push_back(Joined(then, later));
    parts.push_back(then);
    parts.push_back(later);
}

/// Whether `matrix` keeps the x-y plane flat and upright, so that a rectangle's upright bounds bound its picture.
bool IsFlat(const Mat4& matrix) {
    return matrix[0][3] == 0 && matrix[1][3] == 0 && matrix[2][3] == 0 && matrix[3][3] == 1 && matrix[2][0] == 0 &&
           matrix[2][1] == 0;
}

float PixelsPerUnit(const Mat4& matrix) { return std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1]))); }

/// The whole pixels that strokes drawn by `toPixels` may touch, or none when they cannot be bounded.
std::optional<Rect> StrokeArea(const Mat4& toPixels, const Stroke& stroke, const Mat4& transform) {
    const Mat4 matrix = toPixels * transform;
    if (!IsFlat(matrix)) return std::nullopt;
    const Rect area = Apply(matrix, stroke.Bounds()).Grown(StrokePainter::Reach(stroke) * PixelsPerUnit(matrix));
    return Rect{glm::floor(area.min) - 2.0f, glm::ceil(area.max) + 2.0f};
}

/// A list together with the pixels that each of its strokes off the page may touch, found while the strokes live.
struct Listed {
    DrawList::Content content;
    std::vector<std::optional<Rect>> strokeAreas;

    explicit Listed(DrawList::Content listed) : content(std::move(listed)) {
        for (const StrokeDraw& draw : content.strokes) {
            strokeAreas.push_back(StrokeArea(content.worldToPixels, *draw.stroke, draw.transform));
        }
    }
};

/// Where the page's strokes, the same in both, went when the page moved from `before` to `now`: a part for each
/// stroke when they are few, else one for all of them. None when they cannot be bounded.
bool AddPageMove(const Mat4& before, const Mat4& now, const PageStrokes& page, std::vector<Rect>& parts) {
    constexpr size_t kMostApart = 48;
    Rect all;
    for (size_t index = 0; index < page.size(); ++index) {
        const StrokeDraw& draw = page[index];
        const auto then = StrokeArea(before, *draw.stroke, draw.transform);
        const auto later = StrokeArea(now, *draw.stroke, draw.transform);
        if (!then || !later) return false;
        if (page.size() > kMostApart) {
            all.Include(Joined(*then, *later));
        } else {
            AddMove(*then, *later, parts);
        }
    }
    if (!all.IsEmpty()) parts.push_back(all);
    return true;
}

/// The parts of the picture in which `now` differs from `before`, when they can be told and cover little of it;
/// otherwise none, and the picture is painted whole. The page may only have turned or moved, shown from a cache that
/// stays as it is (`steadyPage`). Its strokes are those of `now`, and live.
std::optional<std::vector<Rect>> ChangedParts(const Listed& before, const Listed& now, bool steadyPage) {
    // More passes than this cost more than they save; so does repainting most of the picture.
    constexpr size_t kMostParts = 24;
    constexpr float kMostShare = 0.6f;
    const DrawList::Content& was = before.content;
    const DrawList::Content& is = now.content;
    if (was.size != is.size || was.background != is.background || was.pixelsPerUnit != is.pixelsPerUnit ||
        was.steps != is.steps || was.quads.size() != is.quads.size() || was.strokes.size() != is.strokes.size() ||
        was.page != is.page || (!is.page.empty() && !steadyPage)) {
        return std::nullopt;
    }
    std::vector<Rect> changed;
    for (size_t i = 0; i < is.quads.size(); ++i) {
        if (was.quads[i] != is.quads[i]) AddMove(Covered(was.quads[i]), Covered(is.quads[i]), changed);
    }
    const auto include = [&changed](const std::optional<Rect>& then, const std::optional<Rect>& later) {
        if (then && later) AddMove(*then, *later, changed);
        return then && later;
    };
    const bool viewMoved = was.worldToPixels != is.worldToPixels;
    for (size_t i = 0; i < is.strokes.size(); ++i) {
        if (!viewMoved && was.strokes[i] == is.strokes[i]) continue;
        if (!include(before.strokeAreas[i], now.strokeAreas[i])) return std::nullopt;
    }
    if (was.pageToPixels != is.pageToPixels && !AddPageMove(was.pageToPixels, is.pageToPixels, is.page, changed)) {
        return std::nullopt;
    }
    const Rect picture{{0, 0}, is.size};
    float area = 0;
    std::vector<Rect> parts;
    for (const Rect& part : Merged(std::move(changed), kMostParts)) {
        const Rect inside = part.Intersection(picture);
        if (inside.IsEmpty()) continue;
        area += inside.Area();
        parts.push_back(inside);
    }
    if (area > kMostShare * picture.Area()) return std::nullopt;
    return parts;
}

bool QuadsAlone(std::span<const DrawList::Step> steps) {
    return std::ranges::all_of(steps, [](const DrawList::Step& step) { return step.kind == DrawList::Kind::Quad; });
}

/// How many of `now`'s lowest steps paint as they did in `before`, whose steps are the same. The page's step is
/// counted as changed, as its painter may show it sharper without it changing.
size_t StepsAlike(const DrawList::Content& before, const DrawList::Content& now) {
    for (size_t i = 0; i < now.steps.size(); ++i) {
        const DrawList::Step& step = now.steps[i];
        const bool alike = step.kind == DrawList::Kind::Quad
                               ? before.quads[step.index] == now.quads[step.index]
                               : step.kind == DrawList::Kind::Stroke && before.worldToPixels == now.worldToPixels &&
                                     before.strokes[step.index] == now.strokes[step.index];
        if (!alike) return i;
    }
    return now.steps.size();
}

/// A picture of a screen's lowest steps, painted whole, which frames that repaint parts copy from rather than paint
/// those steps in each part again.
struct Beneath {
    std::unique_ptr<gl::Target> picture;
    uint64_t version = 0;
    /// What it was painted from: the steps and, in their order, their quads and strokes.
    DrawList::Content listed;

    /// The picture as an upright quad over the whole of what it was painted for.
    QuadDraw Quad() const {
        const Vec2 size = listed.size;
        return {.corners = {Vec2{0, 0}, Vec2{size.x, 0}, Vec2{0, size.y}, size},
                .area = {{0, 0}, {1, 1}},
                .texture = {&picture->Picture(), version},
                .clip = {{0, 0}, size},
                .replaces = true};
    }

    /// Whether it shows the lowest steps of `content` as they are.
    bool Holds(const DrawList::Content& content) const {
        const DrawList::Content& was = listed;
        if (!picture || was.size != content.size || was.background != content.background ||
            was.worldToPixels != content.worldToPixels || was.pixelsPerUnit != content.pixelsPerUnit ||
            content.steps.size() < was.steps.size()) {
            return false;
        }
        size_t quad = 0, stroke = 0;
        for (size_t i = 0; i < was.steps.size(); ++i) {
            const DrawList::Step& step = content.steps[i];
            if (step.sorting != was.steps[i].sorting || step.z != was.steps[i].z || step.kind != was.steps[i].kind) {
                return false;
            }
            const bool alike = step.kind == DrawList::Kind::Quad ? content.quads[step.index] == was.quads[quad++]
                                                                 : content.strokes[step.index] == was.strokes[stroke++];
            if (!alike) return false;
        }
        return true;
    }

    /// Keeps what it is painted from: the lowest `count` steps of `content`, all of them quads and strokes.
    void Keep(const DrawList::Content& content, size_t count) {
        listed = {content.size,
                  content.background,
                  content.worldToPixels,
                  content.pageToPixels,
                  content.pixelsPerUnit,
                  {},
                  {},
                  {},
                  {}};
        for (const DrawList::Step& step : std::span(content.steps).first(count)) {
            const bool quad = step.kind == DrawList::Kind::Quad;
            listed.steps.push_back(step);
            if (quad) listed.quads.push_back(content.quads[step.index]);
            if (!quad) listed.strokes.push_back(content.strokes[step.index]);
        }
    }
};

}  // namespace

struct Renderer::State {
    explicit State(const Path& fontFile) : textures(fontFile) {}

    DrawList::Content ListScreen(Size size, bool live) {
        DrawList list(textures, ScreenCamera(), size, live);
        list.AddUi();
        return list.Take();
    }

    void Paint(const gl::Surface& surface, const DrawList::Content& content, const Camera* camera, bool live) {
        Paint(surface, content, content.steps, camera, live);
    }

    void Paint(const gl::Surface& surface, const DrawList::Content& content, std::span<const DrawList::Step> steps,
               const Camera* camera, bool live) {
        std::vector<StrokeDraw> run;
        const auto paintRun = [&] {
            if (!run.empty()) {
                strokes.Paint(surface, {content.worldToPixels, content.pixelsPerUnit}, run,
                              surface.limit.value_or(surface.Bounds()));
            }
            run.clear();
        };
        for (const DrawList::Step& step : steps) {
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

    /// How many of the lowest steps of `content` the picture beneath holds, after making it again when they changed
    /// and more than the `alike` lowest steps, which have not changed since the last frame, would be kept in it. Only
    /// for pictures with strokes or the page, whose parts are each painted in a pass of their own; those of quads
    /// alone are painted in one pass already.
    size_t KeepBeneath(const DrawList::Content& content, size_t alike) {
        if (QuadsAlone(content.steps)) return 0;
        const auto held = std::ranges::find(content.steps.begin(), content.steps.begin() + alike, DrawList::Kind::Page,
                                            &DrawList::Step::kind);
        const size_t most = held - content.steps.begin();
        if (beneath.Holds(content) && beneath.listed.steps.size() <= most) return beneath.listed.steps.size();
        if (most == 0) return 0;
        if (!beneath.picture || beneath.picture->Picture().Dimensions() != Size(content.size)) {
            beneath.picture = std::make_unique<gl::Target>(Size(content.size));
        }
        const gl::Surface surface = gl::Surface::Of(*beneath.picture);
        surface.ClearAll(content.background);
        Paint(surface, content, std::span(content.steps).first(most), ScreenCamera(), true);
        beneath.Keep(content, most);
        ++beneath.version;
        return most;
    }

    /// Paints `parts` of the picture, its lowest `fromBeneath` steps copied from the picture beneath. When the rest
    /// hold only pictures and shapes, in one pass: each quad goes where it meets a part, as a whole when a part holds
    /// all of it, else cut to the parts or painted within each of them.
    void PaintParts(gl::Surface surface, const DrawList::Content& content, std::span<const Rect> parts,
                    size_t fromBeneath) {
        const std::span<const DrawList::Step> above = std::span(content.steps).subspan(fromBeneath);
        const bool quadsAlone = QuadsAlone(above);
        const std::vector<Rect> pieces = quadsAlone ? Disjoint(parts) : std::vector(parts.begin(), parts.end());
        if (fromBeneath > 0) {
            // It hides whatever was there, so the parts need not be cleared.
            const QuadDraw picture = beneath.Quad();
            for (const Rect& piece : pieces) quads.Paint(surface, picture, piece);
            quads.Flush(surface);
        }
        for (const Rect& piece : pieces) {
            surface.limit = piece;
            surface.Use();
            // Most screens start with a sky over all of them: the part need not be cleared first.
            const bool hidden = fromBeneath > 0 || (!above.empty() && above[0].kind == DrawList::Kind::Quad &&
                                                    HidesWhole(content.quads[above[0].index], piece));
            if (!hidden) surface.ClearClip(content.background);
            if (!quadsAlone) Paint(surface, content, above, ScreenCamera(), true);
        }
        if (!quadsAlone) return;
        surface.limit.reset();
        std::vector<Rect> meeting;
        for (const DrawList::Step& step : above) {
            const QuadDraw& quad = content.quads[step.index];
            const Rect covered = Covered(quad);
            meeting.clear();
            std::ranges::copy_if(pieces, std::back_inserter(meeting),
                                 [&](const Rect& piece) { return Share(piece, covered); });
            if (meeting.empty()) continue;
            if (meeting.size() == 1 && meeting[0].Contains(covered)) {
                quads.Paint(surface, quad);
            } else if (quads.PaintsParts(quad)) {
                for (const Rect& piece : meeting) quads.Paint(surface, quad, piece);
            } else {
                quads.Flush(surface);
                for (const Rect& piece : meeting) {
                    gl::Surface within = surface;
                    within.limit = piece;
                    quads.Paint(within, quad);
                    quads.Flush(within);
                }
            }
        }
        quads.Flush(surface);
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
    std::optional<Listed> shown;
    /// What the window shows, kept while frames repaint only what changed, unless the window keeps it itself.
    std::unique_ptr<gl::Target> kept;
    Beneath beneath;
    bool windowKeeps = false;
    std::vector<Rect> lastChanges;
};

Renderer::Renderer(Size windowSize, const Path& fontFile) : m_State(std::make_unique<State>(fontFile)) {
    SetWindowSize(windowSize);
}

Renderer::~Renderer() = default;

namespace {

/// A picture of the screen, made opaque as a shot of it is.
Bitmap AsShot(Bitmap picture) {
    for (Rgba& pixel : picture.Pixels()) {
        if (pixel.a != 255) pixel = FromPremultiplied({Vec3(ToPremultiplied(pixel)), 1});
    }
    return picture;
}

}  // namespace

Bitmap Renderer::CaptureScreen(Size size) {
    State& state = *Get().m_State;
    return AsShot(state.PaintOffScreen(state.ListScreen(size, false), ScreenCamera()));
}

Bitmap Renderer::ShownPicture() {
    const State& state = *Get().m_State;
    if (state.windowKeeps) return state.shown ? AsShot(gl::Surface{nullptr, state.viewport}.Read()) : Bitmap();
    return state.kept ? AsShot(state.kept->Read()) : Bitmap();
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
        const DrawList::Step page = DrawList::Step::Page();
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

void Renderer::KeepInWindow(bool keeps) {
    m_State->windowKeeps = keeps;
    m_State->kept.reset();
    m_State->shown.reset();
}

std::span<const Rect> Renderer::LastChanges() const { return m_State->lastChanges; }

bool Renderer::DrawFrame() {
    State& state = *m_State;
    state.textures.NextFrame();
    DrawList::Content listedNow = state.ListScreen(ScreenSize(), true);
    if (state.shown && listedNow == state.shown->content && (listedNow.page.empty() || !state.page.IsSharpening())) {
        return false;
    }
    Listed listed(std::move(listedNow));
    const DrawList::Content& content = listed.content;

    const Size size = state.viewport.Extent();
    const gl::Surface window{nullptr, state.viewport};
    const auto parts =
        state.shown ? ChangedParts(*state.shown, listed, state.page.IsSteady(content, size)) : std::nullopt;
    state.lastChanges.clear();
    const size_t fromBeneath = parts ? state.KeepBeneath(content, StepsAlike(state.shown->content, content)) : 0;
    if (!parts) {
        // A picture that changes all over goes straight to the window.
        state.kept.reset();
        window.ClearAll(kBlack);
        if (content.background != kBlack) window.ClearClip(content.background);
        state.Paint(window, content, ScreenCamera(), true);
    } else if (state.windowKeeps) {
        state.PaintParts(window, content, *parts, fromBeneath);
        for (const Rect& part : *parts) {
            state.lastChanges.push_back({part.min + state.viewport.min, part.max + state.viewport.min});
        }
    } else {
        if (state.kept && state.kept->Picture().Dimensions() == size) {
            state.PaintParts(gl::Surface::Of(*state.kept), content, *parts, fromBeneath);
        } else {
            state.kept = std::make_unique<gl::Target>(size);
            const gl::Surface kept = gl::Surface::Of(*state.kept);
            kept.ClearAll(content.background);
            state.Paint(kept, content, ScreenCamera(), true);
        }
        window.ClearAll(kBlack);
        state.kept->CopyTo(window);
    }
    state.shown = std::move(listed);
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
    m_State->beneath = {};
}

}  // namespace Quorlin

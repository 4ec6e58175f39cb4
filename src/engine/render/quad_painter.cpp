/*
 * Turns quads into vertices and hands them to the graphics device in batches. Both forms of
 * painting end in `Add`, which appends four corners to `m_Vertices`, and `Flush` draws and empties
 * them. `m_First` holds the state that the whole batch shares, so a quad that needs another
 * program, texture, repeat, clip or replacement flushes the batch first. The batch does not
 * remember its surface: flush before painting to another one.
 */
#include "engine/render/quad_painter.h"

namespace Quorlin {
namespace {

constexpr const char* kPlainVertex = R"(
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 color;
out vec2 vPoint;
out vec4 vColor;
void main() {
    gl_Position = ToClip(place.xy);
    vPoint = place.zw;
    vColor = color;
})";
constexpr const char* kTexturedFragment = R"(
uniform sampler2D picture;
in vec2 vPoint;
in vec4 vColor;
void main() { result = texture(picture, vPoint) * vColor; })";
constexpr const char* kFlatFragment = R"(
in vec4 vColor;
void main() { result = vColor; })";

// `shape` is the corner radius, the edge's width and the glow's reach; `box` is half the size of the straight part.
constexpr const char* kShapeVertex = R"(
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 fill;
layout(location = 2) in vec4 edge;
layout(location = 3) in vec4 shape;
out vec2 vPoint;
out vec4 vFill;
flat out vec4 vEdge;
flat out vec4 vShape;
flat out vec2 vBox;
void main() {
    gl_Position = ToClip(place.xy);
    vPoint = place.zw;
    vFill = fill;
    vEdge = edge;
    vShape = shape;
    vBox = abs(place.zw) - shape.z - shape.x;
})";
// `outside` is the distance to the rounded outline, negative within it. The edge lies just inside:
// with a width of 2, a point at -1 has `fromEdge` -1 and gets the full line, one at 0 gets half.
// The fill shows only as far as the edge's alpha leaves room.
constexpr const char* kShapeFragment = R"(
in vec2 vPoint;
in vec4 vFill;
flat in vec4 vEdge;
flat in vec4 vShape;
flat in vec2 vBox;
void main() {
    vec2 q = abs(vPoint) - vBox;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.x;
    float fromEdge = abs(outside + vShape.y * 0.5) - vShape.y * 0.5;
    float line = clamp(0.5 - fromEdge, 0.0, min(vShape.y, 1.0));
    float glow = clamp(1.0 - fromEdge / max(vShape.z, 0.001), 0.0, min(vShape.z, 1.0));
    vec4 edge = vEdge * max(line, glow * glow * (outside > 0.0 ? 0.4 : 0.25));
    result = edge + vFill * clamp(0.5 - outside, 0.0, 1.0) * (1.0 - edge.a);
})";

// Zero alpha lets an additive colour keep what is behind it: half-transparent red becomes (0.5, 0,
// 0, 0) instead of (0.5, 0, 0, 0.5).
Vec4 Premultiplied(const Color& color, bool additive) {
    return {Vec3(color.r, color.g, color.b) * color.a, additive ? 0 : color.a};
}

}  // namespace

bool IsUpright(const QuadDraw& quad) {
    const auto& [low, lowRight, highLeft, high] = quad.corners;
    return low.y == lowRight.y && highLeft.y == high.y && low.x == highLeft.x && lowRight.x == high.x;
}

// The numbers match the vectors that `Add` pushes for each corner and the inputs of the vertex
// shaders; change them together.
QuadPainter::QuadPainter()
    : m_Textured(kPlainVertex, kTexturedFragment, 2),
      m_Flat(kPlainVertex, kFlatFragment, 2),
      m_Shaped(kShapeVertex, kShapeFragment, 4) {}

// A texture wins over the shape, so a textured quad ignores radius and edge. Callers compare the
// result by address.
const gl::Program& QuadPainter::ProgramFor(const QuadDraw& quad) const {
    if (quad.texture.texture) return m_Textured;
    return quad.shape.radius > 0 || quad.shape.edge.a > 0 ? m_Shaped : m_Flat;
}

void QuadPainter::Paint(const gl::Surface& surface, const QuadDraw& quad) { Add(surface, quad, {{0, 0}, {1, 1}}); }

// Shaped quads are left out because their shader derives the box from the corners' own
// coordinates, which a cut would change.
bool QuadPainter::PaintsParts(const QuadDraw& quad) const { return IsUpright(quad) && &ProgramFor(quad) != &m_Shaped; }

void QuadPainter::Paint(const gl::Surface& surface, const QuadDraw& quad, const Rect& part) {
    // For a quad from x = 10 to 30 and a part from 15 to 50, the fractions 0.25 and 2 become a
    // share of 0.25 to 1. Sizes may be negative, hence the min and max.
    const Vec2 low = quad.corners[0], size = quad.corners[3] - low;
    if (size.x == 0 || size.y == 0) return;
    const Vec2 from = (part.min - low) / size, to = (part.max - low) / size;
    const Rect share{glm::clamp(glm::min(from, to), 0.0f, 1.0f), glm::clamp(glm::max(from, to), 0.0f, 1.0f)};
    if (share.Width() > 0 && share.Height() > 0) Add(surface, quad, share);
}

void QuadPainter::Add(const gl::Surface& surface, const QuadDraw& quad, const Rect& share) {
    const gl::Program& program = ProgramFor(quad);
    if (&program != &ProgramFor(m_First) || quad.texture != m_First.texture || quad.repeats != m_First.repeats ||
        quad.clip != m_First.clip || quad.replaces != m_First.replaces) {
        Flush(surface);
    }
    // Comes after the flush, which still needs the old `m_First`.
    if (m_Vertices.empty()) {
        m_First = quad;
        m_Opaque = true;
    }
    // One translucent or additive quad makes the whole batch blend.
    m_Opaque = m_Opaque && &program == &m_Flat && !quad.additive && quad.color.a == 1 && quad.shape.fill.a == 1 &&
               quad.shape.bottomTint.a == 1;

    // Exact at both ends, so that the share of the whole quad is the quad itself.
    const auto along = [](float from, float to, float t) { return from * (1 - t) + to * t; };
    // A whole quad uses its corners as given, so it may be turned; a cut one is rebuilt from two
    // opposite corners, which only suits upright quads.
    const bool whole = share == Rect{{0, 0}, {1, 1}};
    const ShapeStyle& shape = quad.shape;
    const Vec4 top = Premultiplied((quad.texture.texture ? kWhite : shape.fill) * quad.color, quad.additive);
    const Vec4 bottom =
        Premultiplied((quad.texture.texture ? kWhite : shape.fill * shape.bottomTint) * quad.color, quad.additive);
    for (size_t i = 0; i < quad.corners.size(); ++i) {
        const bool right = i % 2 == 1, high = i >= 2;
        const Vec2 at{right ? share.max.x : share.min.x, high ? share.max.y : share.min.y};
        const Vec2 place = whole ? quad.corners[i]
                                 : Vec2{along(quad.corners[0].x, quad.corners[3].x, at.x),
                                        along(quad.corners[0].y, quad.corners[3].y, at.y)};
        m_Vertices.emplace_back(place, along(quad.area.min.x, quad.area.max.x, at.x),
                                along(quad.area.min.y, quad.area.max.y, at.y));
        // The gradient runs from `bottom` at 0 to `top` at 1, so a cut edge at 0.25 takes a
        // quarter of `top`.
        m_Vertices.push_back(whole ? (high ? top : bottom) : glm::mix(bottom, top, at.y));
        if (&program != &m_Shaped) continue;
        m_Vertices.push_back(Premultiplied(shape.edge * quad.color, quad.additive));
        m_Vertices.emplace_back(shape.radius, shape.edgeWidth, shape.glow, 0);
    }
}

void QuadPainter::Flush(const gl::Surface& surface) {
    if (m_Vertices.empty()) return;
    surface.Use();
    surface.Clip(m_First.clip);
    if (m_First.texture.texture) m_First.texture.texture->Bind(m_First.repeats);
    gl::SetBlend(m_First.replaces || m_Opaque ? gl::Blend::Replace : gl::Blend::Over);
    ProgramFor(m_First).Draw(surface, m_Vertices);
    m_Vertices.clear();
}

}  // namespace Quorlin

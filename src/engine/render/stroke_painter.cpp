/*
 * Turns strokes into quads whose shaders light each pixel by its distance from the segment. A
 * stroke passes through shared scratch buffers in a fixed order: `Trace` lays nodes along the
 * points, `Thin` may drop some, `Project` clips them and makes pixel segments, and `AddQuads`
 * appends to two vertex batches. `Paint` draws and empties those batches when it flushes, so
 * strokes in one batch melt together. The buffers belong to the painter, so one `Paint` must end
 * before another begins.
 */
#include "engine/render/stroke_painter.h"

namespace Quorlin {
namespace {

// `place` is the pixel, then its offset along and across the segment. `shape` is the segment's length, then the radii
// of core, tube and halo.
constexpr const char* kLightVertex = R"(
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 shape;
layout(location = 2) in vec4 color;
out vec2 vOffset;
out vec4 vShape;
out vec4 vColor;
void main() {
    gl_Position = ToClip(place.xy);
    vOffset = place.zw;
    vShape = shape;
    vColor = color;
})";
// `TubeEdge` is half the width over which the tube's edge fades: at least a pixel and a half, so that it shows no
// stair-steps, and more on a wide tube.
constexpr const char* kLightFragment = R"(
float TubeEdge(float radius) { return max(0.75, radius * 0.1); }
in vec2 vOffset;
in vec4 vShape;
in vec4 vColor;
void main() {
    float d = length(vec2(vOffset.x - clamp(vOffset.x, 0.0, vShape.x), vOffset.y));
    float core = clamp((vShape.y - d) / max(1.0, vShape.y * 0.9) + 0.5, 0.0, 0.92) * min(1.0, vShape.y * 2.0);
    float tube = smoothstep(-1.0, 1.0, (vShape.z - d) / TubeEdge(vShape.z));
    float halo = clamp((vShape.w - d) / max(vShape.w - vShape.z, 0.01), 0.0, 1.0);
    float light = max(tube, halo * halo * (0.3 + 0.35 * halo));
    result = vec4(mix(vColor.rgb * light, vec3(1.0), core), light) * vColor.a;
})";
// `v` holds the offset along and across, then the segment's length and the tube's radius, which
// are the first and third parts of `shape`.
constexpr const char* kWipeVertex = R"(
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 shape;
out vec4 v;
void main() {
    gl_Position = ToClip(place.xy);
    v = vec4(place.zw, shape.xz);
})";
// At a tube radius of 10 the edge is 1, so the wipe is whole up to a distance of 8.5 and gone at
// 9.5, while the tube's light is whole up to 9.
constexpr const char* kWipeFragment = R"(
float TubeEdge(float radius) { return max(0.75, radius * 0.1); }
in vec4 v;
void main() {
    // Only where the tube's own light is whole, so that no dark seam runs along its soft edge over what lies beneath.
    float d = length(vec2(v.x - clamp(v.x, 0.0, v.z), v.y));
    result = vec4(0.0, 0.0, 0.0, v.w - TubeEdge(v.w) - d + 0.5);
})";

// Points nearer than this, or behind the camera, are clipped before the division by w, which would
// blow up or mirror them.
constexpr float kNearDepth = 0.02f;
/// How far the light reaches, in stroke widths: the halo, or the tube and its soft edge (`TubeEdge` above).
float LightRadius(const StrokeMaterial& material) { return std::max(material.halo, material.tube * 1.1f); }
/// Keeps a stroke with absurd coordinates from taking for ever.
constexpr float kMaxStepsPerSegment = 4096;

Vec4 AsVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }

/// Only solid lines that move with their object: what lies still must not shift as it grows.
bool MayBeThinned(const Stroke& stroke) {
    return stroke.m_Sorting.layer != SortingLayer::Page && !stroke.m_WorldSpace &&
           stroke.Material().pattern == StrokeMaterial::Pattern::Solid;
}

// The larger scale of the two axes, so that `Thin` holds its tolerance in pixels along the more
// stretched one.
float LongestAxis(const Mat4& matrix) { return std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1]))); }

/// How far, in radii, a capsule's quad must go on past a joint to cover its half of the bend's outer side.
float Overhang(Vec2 before, Vec2 after) { return std::sqrt(std::max(0.0f, (1 - glm::dot(before, after)) / 2)); }

}  // namespace

// The last number is how many vectors each vertex has: place and shape, plus the colour for light.
// `AddQuads` must push exactly those, in the shaders' order.
StrokePainter::StrokePainter() : m_Wipe(kWipeVertex, kWipeFragment, 2), m_Light(kLightVertex, kLightFragment, 3) {}

float StrokePainter::Reach(const Stroke& stroke) {
    const StrokeMaterial& material = stroke.Material();
    const float swing = material.pattern == StrokeMaterial::Pattern::Wave ? material.amplitude : 0;
    return stroke.Width() * (LightRadius(material) + swing);
}

void StrokePainter::Paint(const gl::Surface& surface, const StrokeView& view, const StrokeSpans& strokes,
                          const Rect& area) {
    // Wiping comes before the light, so a batch erases only what was painted earlier and never its
    // own strokes.
    const auto flush = [&] {
        gl::SetBlend(gl::Blend::Erase);
        m_Wipe.Draw(surface, m_WipeVertices);
        gl::SetBlend(gl::Blend::Lighten);
        m_Light.Draw(surface, m_LightVertices);
        m_WipeVertices.clear();
        m_LightVertices.clear();
    };
    surface.Use();
    surface.Clip(area);
    const StrokeDraw* previous = nullptr;
    for (const auto part : strokes) {
        for (const StrokeDraw& draw : part) {
            const Stroke& stroke = *draw.stroke;
            const bool newOrder = previous && draw.order != previous->order;
            previous = &draw;
            if (!(stroke.Width() > 0)) continue;
            if (newOrder) flush();
            Trace(stroke);
            if (MayBeThinned(stroke)) Thin(view.pixelsPerUnit * LongestAxis(draw.transform));
            Project(draw, view, area);
            AddQuads(stroke.Material());
        }
    }
    flush();
}

/// Lays out the tube's axis. Colours and patterns depend only on the way so far, so that nothing shifts as it grows.
void StrokePainter::Trace(const Stroke& stroke) {
    using Pattern = StrokeMaterial::Pattern;
    using Coloring = StrokeMaterial::Coloring;
    constexpr float kNodesPerWave = 16, kNodesPerRamp = 24, kWaveTurning = 0.15f;

    const StrokeMaterial& material = stroke.Material();
    const bool isRamp = material.coloring == Coloring::Ramp;
    const bool isSolid = material.pattern == Pattern::Solid;
    const Vec4 plain =
        AsVector(material.coloring == Coloring::Outline ? material.outlineColor.GammaEncoded() : stroke.LineColor());
    const float rampLength = material.rampLength * stroke.Width();
    const float period = material.period * stroke.Width();
    const float spacing = isSolid                             ? rampLength / kNodesPerRamp
                          : material.pattern == Pattern::Wave ? period / kNodesPerWave
                                                              : period;

    // A running mean of the direction, so that a wave swings round a sharp corner instead of
    // jumping sideways. It is zero at first, which leaves the starting node in place.
    Vec2 heading{0, 0};
    const auto add = [&](Vec3 position, float way) {
        if (material.pattern == Pattern::Wave && glm::length(heading) > 1e-6f) {
            const Vec2 side = glm::normalize(Vec2{-heading.y, heading.x});
            position += Vec3(side * material.amplitude * stroke.Width() * std::sin(2 * kPi * way / period), 0);
        }
        m_Nodes.push_back({position, isRamp ? AsVector(material.ramp.At(glm::fract(way / rampLength))) : plain});
    };

    const auto points = stroke.Points();
    m_Nodes.clear();
    // Needs at least one point; `Stroke::Draw` lists no empty stroke.
    add(points[0], 0);
    float way = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 along = points[i] - points[i - 1];
        const float length = glm::length(along);
        // Repeated points are passed over, since both the direction and the position below divide
        // by the length.
        if (!(length > 0)) continue;
        // Nodes sit at whole multiples of the spacing, counted from the stroke's start. With a
        // spacing of 1, a way of 2.5 and a length of 2, `first` is 3 and there are 2 steps, at 3
        // and 4. A multiple right on a joint belongs to the earlier segment, so it is not set
        // twice.
        const float first = std::floor(way / spacing) + 1;
        const bool needsNodes = !isSolid || (isRamp && length > spacing);
        // The cap is applied before the cast, as a huge float does not fit an int.
        const int steps =
            needsNodes
                ? static_cast<int>(std::fmin(std::floor((way + length) / spacing) - first + 1, kMaxStepsPerSegment))
                : 0;
        for (int step = 0; step < steps; ++step) {
            const float at = (first + static_cast<float>(step)) * spacing;
            heading = glm::mix(heading, Vec2(along) / length, kWaveTurning);
            add(points[i - 1] + along * ((at - way) / length), at);
        }
        way += length;
        // A solid line keeps its corners, while a pattern has only the evenly spaced nodes after
        // its start.
        if (isSolid) add(points[i], way);
    }
}

/// Drops the nodes without which the tube looks the same. Triangles are what a long line costs where there is no GPU.
void StrokePainter::Thin(float pixelsPerUnit) {
    constexpr float kPixels = 0.5f, kShade = 0.08f;
    constexpr size_t kLongestRun = 16;
    // In the stroke's own units: at 50 pixels per unit, half a pixel is 0.01.
    const float tolerance = kPixels / pixelsPerUnit;
    const auto isStraight = [&](size_t first, size_t last) {
        const Node &from = m_Nodes[first], &to = m_Nodes[last];
        const Vec3 chord = to.position - from.position;
        // The floor avoids a division by zero when both ends of the run coincide; the chord is
        // then a point.
        const float perLength = 1 / std::max(glm::dot(chord, chord), 1e-12f);
        for (size_t i = first + 1; i < last; ++i) {
            const float t = std::clamp(glm::dot(m_Nodes[i].position - from.position, chord) * perLength, 0.0f, 1.0f);
            const Vec3 off = from.position + chord * t - m_Nodes[i].position;
            const Vec4 tint = glm::mix(from.color, to.color, t) - m_Nodes[i].color;
            if (glm::dot(off, off) > tolerance * tolerance || glm::dot(tint, tint) > kShade * kShade) return false;
        }
        return true;
    };

    size_t kept = 1;
    // Stretches each chord as far as it stays straight, at most 16 steps, which bounds the
    // repeated checks of inner nodes. The first and last nodes stay. Writing in place loses
    // nothing because `kept` never gets ahead of `last`.
    for (size_t first = 0, last = 1; last < m_Nodes.size(); first = last++) {
        while (last + 1 < m_Nodes.size() && last - first < kLongestRun && isStraight(first, last + 1)) ++last;
        m_Nodes[kept++] = m_Nodes[last];
    }
    m_Nodes.resize(kept);
}

void StrokePainter::Project(const StrokeDraw& draw, const StrokeView& view, const Rect& area) {
    const Stroke& stroke = *draw.stroke;
    const Mat4 toPixels = view.toPixels * draw.transform;
    const float width = stroke.Width() * view.pixelsPerUnit;
    const float reach = LightRadius(stroke.Material());
    // A dot is a segment of no length, which the capsule's round ends turn into a disc.
    const bool dots = stroke.Material().pattern == StrokeMaterial::Pattern::Dots || m_Nodes.size() == 1;

    m_Segments.clear();
    bool joins = false;
    Vec4 previous = toPixels * Vec4(m_Nodes[0].position, 1);
    for (size_t i = dots ? 0 : 1; i < m_Nodes.size(); ++i) {
        Vec4 to = toPixels * Vec4(m_Nodes[i].position, 1);
        Vec4 from = dots ? to : std::exchange(previous, to);
        // Cleared before the checks below, so a skipped segment breaks the chain and the next one
        // starts with a full round end.
        const bool joined = std::exchange(joins, false);
        if (from.w < kNearDepth && to.w < kNearDepth) continue;
        // Depths of -0.48 and 0.52 give a factor of 0.5, so the start moves halfway, to depth
        // 0.02.
        if (from.w < kNearDepth) from = glm::mix(from, to, (kNearDepth - from.w) / (to.w - from.w));
        if (to.w < kNearDepth) to = glm::mix(to, from, (kNearDepth - to.w) / (from.w - to.w));

        const Vec2 a = Vec2(from) / from.w, b = Vec2(to) / to.w;
        const Vec2 widths{width / from.w, width / to.w};
        if (!Rect{glm::min(a, b), glm::max(a, b)}.Grown(std::max(widths.x, widths.y) * reach + 1).Overlaps(area))
            continue;
        const float length = glm::distance(a, b);
        // A shorter segment gets an arbitrary direction, so it must not count as joined: the
        // overhang at a joint is computed from both directions.
        joins = length > 1e-3f;
        m_Segments.push_back({a, b, joins ? (b - a) / length : Vec2{1, 0}, widths, m_Nodes[dots ? i : i - 1].color,
                              m_Nodes[i].color, joined && joins});
    }
}

void StrokePainter::AddQuads(const StrokeMaterial& material) {
    const Vec3 radii{material.core, material.tube, LightRadius(material)};
    for (size_t i = 0; i < m_Segments.size(); ++i) {
        const Segment& segment = m_Segments[i];
        const Vec2 along = segment.direction;
        const Vec2 across{-along.y, along.x};
        const float length = glm::distance(segment.from, segment.to);
        const bool joinsNext = i + 1 < m_Segments.size() && m_Segments[i + 1].joinsPrevious;
        // A free end needs a full radius for its round cap. A joint needs the sine of half the
        // bend: 0 when straight, about 0.71 at a right angle, 1 when doubling back.
        const Vec2 overhangs{segment.joinsPrevious ? Overhang(m_Segments[i - 1].direction, along) : 1,
                             joinsNext ? Overhang(along, m_Segments[i + 1].direction) : 1};

        const auto addQuad = [&](std::vector<Vec4>& vertices, float radius, bool withColor) {
            // Neighbouring quads overlap a little, so that rounding leaves no gap between them.
            constexpr float kSeamOverlap = 0.1f;
            for (const float side : {-1.0f, 1.0f}) {
                for (const int end : {0, 1}) {
                    const float reach = radius * segment.widths[end] + 1;
                    const float overhang = overhangs[end] * reach + kSeamOverlap;
                    // Measured from the segment's start: with a length of 20 and a reach of 5, a
                    // quad with two free ends runs from -5.1 to 25.1.
                    const Vec2 offset{end == 0 ? -overhang : length + overhang, side * reach};
                    vertices.emplace_back(segment.from + along * offset.x + across * offset.y, offset);
                    vertices.emplace_back(length, radii * segment.widths[end]);
                    if (withColor) vertices.push_back(end == 0 ? segment.fromColor : segment.toColor);
                }
            }
        };
        if (material.covers) addQuad(m_WipeVertices, radii.y, false);
        addQuad(m_LightVertices, radii.z, true);
    }
}

}  // namespace Quorlin

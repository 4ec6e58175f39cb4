/*
 * Draws the page's strokes as one textured quad, taken from a cache and moved by the difference
 * between the cache's view and the wanted one. `Paint` first makes sure that the wide cache fits,
 * then chooses between it, a close cache that is ready, and, for magnified pictures that are not
 * live, the strokes themselves. Pictures that are not live leave the close cache and the
 * sharpening flag alone.
 */
#include "engine/render/page_painter.h"

namespace Quorlin {
namespace {

/// The wide cache may be magnified this much before it looks soft.
constexpr float kMaxMagnification = 1.15f;
constexpr int kRestFrames = 8;
constexpr float kMaxCacheSide = 4096;

}  // namespace

void PagePainter::Forget() {
    m_Wide.reset();
    m_Close.reset();
    m_Sharpening = false;
}

bool PagePainter::IsSteady(const DrawList::Content& content, Size screenSize) const {
    // `WideCacheHolds` has to be tested first, as it also proves that `m_Wide` is set.
    return WideCacheHolds(content, screenSize) && !m_Close && !m_Sharpening &&
           content.pixelsPerUnit <= m_Wide->View().pixelsPerUnit * kMaxMagnification;
}

bool PagePainter::WideCacheHolds(const DrawList::Content& content, Size screenSize) const {
    if (!m_Wide || m_WideScreenSize != screenSize) return false;
    const Rect needed = Apply(Inverse2D(content.pageToPixels), Rect{{0, 0}, content.size});
    const Rect held = Apply(Inverse2D(m_Wide->View().toPixels), m_Wide->Bounds());
    // The view beyond the ink is empty, so it is enough to hold the part that has ink.
    return held.Contains(needed) || held.Contains(needed.Intersection(content.page.InkBounds()));
}

PageCache& PagePainter::WideCacheFor(const DrawList::Content& content, const Rect& home, Size screenSize) {
    if (WideCacheHolds(content, screenSize)) return *m_Wide;
    Rect needed = Apply(Inverse2D(content.pageToPixels), Rect{{0, 0}, content.size});

    // The square holds the home view however it turns. A page that has outgrown that gets room to spare.
    constexpr float kSpare = 1.3f;
    needed = needed.Intersection(content.page.InkBounds());
    // A square with the diagonal as its side contains the view at any angle: 16 by 9 units need
    // 18.4, plus 1.
    float side = glm::length(home.Extent()) + 1;
    if (!Rect::Around(home.Center(), Vec2(side)).Contains(needed)) {
        // The square stays centred on the home view, so the farthest side decides: a reach of 20
        // gives 20 * 2 * 1.3 = 52 units.
        const Vec2 reach = glm::max(needed.max - home.Center(), home.Center() - needed.min);
        side = std::max(reach.x, reach.y) * 2 * kSpare;
    }
    // 1080 rows over 9 units ask for 120 pixels per unit; a side of 52 allows only 4096 / 52,
    // about 79, and the cache is then coarser.
    const float pixelsPerUnit = std::min(Vec2(screenSize).y / home.Height(), kMaxCacheSide / side);
    // Whole pixels of margin keep the cache's pixels on the screen's.
    const Size size = screenSize + 2 * Size(glm::ceil((side * pixelsPerUnit - Vec2(screenSize)) / 2.0f));
    m_WideScreenSize = screenSize;
    return m_Wide.emplace(
        size, StrokeView{ScaleAndMove(Vec2(pixelsPerUnit), Vec2(size) / 2.0f - home.Center() * pixelsPerUnit),
                         pixelsPerUnit});
}

PageCache* PagePainter::CloseCacheFor(const DrawList::Content& content) {
    if (!m_Close || m_Close->View().toPixels != content.pageToPixels) {
        m_Close.emplace(content.size, StrokeView{content.pageToPixels, content.pixelsPerUnit});
        m_FramesAtRest = 0;
        m_CloseIsReady = false;
    }
    // The ninth call with the same view is the first to prepare, and each later one does another
    // slice until `Prepare` returns true.
    if (!m_CloseIsReady && ++m_FramesAtRest > kRestFrames) m_CloseIsReady = m_Close->Prepare(m_Strokes, content.page);
    return m_CloseIsReady ? &*m_Close : nullptr;
}

void PagePainter::Paint(const gl::Surface& surface, const DrawList::Content& content, const Rect& home, Size screenSize,
                        bool live) {
    PageCache* cache = &WideCacheFor(content, home, screenSize);
    const bool magnified = content.pixelsPerUnit > cache->View().pixelsPerUnit * kMaxMagnification;
    if (magnified && !live) {
        return m_Strokes.Paint(surface, {content.pageToPixels, content.pixelsPerUnit}, content.page.All(),
                               surface.Bounds());
    }
    if (live) {
        PageCache* close = magnified ? CloseCacheFor(content) : nullptr;
        if (close) cache = close;
        if (!magnified) m_Close.reset();
        m_Sharpening = magnified && !close;
    }

    QuadDraw quad;
    quad.texture.texture = &cache->Update(m_Strokes, content.page);
    quad.area = {{0, 0}, {1, 1}};
    quad.clip = surface.Bounds();
    // Goes from cache pixels to page units and on to surface pixels. For the close cache the two
    // views are equal, so apart from rounding nothing moves.
    const Mat4 toPixels = content.pageToPixels * Inverse2D(cache->View().toPixels);
    const Vec2 size = cache->Bounds().max;
    quad.corners = {Vec2{0, 0}, {size.x, 0}, {0, size.y}, size};
    for (Vec2& corner : quad.corners) corner = Apply(toPixels, corner);
    m_Quads.Paint(surface, quad);
    m_Quads.Flush(surface);
}

}  // namespace Quorlin

#pragma once

#include "engine/render/page_cache.h"
#include "engine/render/quad_painter.h"

namespace Quorlin {

/// Shows the page's strokes from caches. A wide one holds the whole page as sharp as the camera's home view needs it,
/// and is drawn transformed while the camera turns, pans or zooms. When the camera rests close up, a second cache of
/// just that view is built over some frames and takes over.
class PagePainter {
public:
    PagePainter(StrokePainter& strokes, QuadPainter& quads) : m_Strokes(strokes), m_Quads(quads) {}

    /// `home` is the camera's home view, which the screen shows on `screenSize` real pixels. Only a picture for the
    /// screen (`live`) counts towards the camera's rest; any other is sharp at once.
    void Paint(const gl::Surface& surface, const DrawList::Content& content, const Rect& home, Size screenSize,
               bool live);

    /// Whether another frame would improve the picture although nothing has changed.
    bool IsSharpening() const { return m_Sharpening; }
    /// Whether `content` would be painted from the wide cache as it is now, whatever way the page has turned or moved
    /// since, so that only where the page's ink went changes.
    bool IsSteady(const DrawList::Content& content, Size screenSize) const;
    void Forget();

private:
    bool WideCacheHolds(const DrawList::Content& content, Size screenSize) const;
    PageCache& WideCacheFor(const DrawList::Content& content, const Rect& home, Size screenSize);
    /// Null until it is ready.
    PageCache* CloseCacheFor(const DrawList::Content& content);

    StrokePainter& m_Strokes;
    QuadPainter& m_Quads;
    std::optional<PageCache> m_Wide;
    Size m_WideScreenSize{0, 0};
    std::optional<PageCache> m_Close;
    int m_FramesAtRest = 0;
    bool m_CloseIsReady = false;
    bool m_Sharpening = false;
};

}  // namespace Quorlin

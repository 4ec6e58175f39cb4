/*
 * Keeps pictures of the first strokes of a list and paints only what has changed since the last
 * call. `Compare` finds how far the old and new lists agree and empties the checkpoints that no
 * longer hold. `Advance` then paints the missing strokes, deep to base to front, since each may
 * start from the one before. With twenty groups of one stroke they end up holding 6, 19 and 20
 * strokes.
 */
#include "engine/render/page_cache.h"

namespace Quorlin {
namespace {

constexpr int kUndoGroups = 14;
constexpr int kPointsPerPrepare = 1500;

/// Where the group that holds stroke `index` begins.
size_t GroupStart(const PageStrokes& strokes, size_t index) {
    while (index > 0 && index < strokes.size() && strokes[index - 1].order == strokes[index].order) --index;
    return index;
}

/// How many strokes there are without the topmost `groups` groups.
size_t WithoutTop(const PageStrokes& strokes, int groups) {
    // With orders 1, 1, 2, 3, 3, one group less leaves 3 strokes and two less leave 2. Asking for
    // more groups than there are leaves 0.
    size_t end = strokes.size();
    for (; groups > 0 && end > 0; --groups) end = GroupStart(strokes, end - 1);
    return end;
}

bool HasOnlyGrown(StrokeDraw before, const StrokeDraw& now) {
    before.pointCount = now.pointCount;
    return before == now;
}

}  // namespace

std::vector<Rect> PageCache::Compare(const PageStrokes& strokes) {
    const size_t same = m_Known.Common(strokes);
    // A stroke added to an existing group pulls this back to the group's start, so the whole group
    // counts as changed.
    const size_t valid = std::min(GroupStart(m_Known, same), GroupStart(strokes, same));
    const size_t top = WithoutTop(strokes, 1);

    std::vector<Rect> patches;
    bool grown = valid == top && m_Front.count == m_Known.size() && m_Known.size() == strokes.size();
    for (size_t i = same; grown && i < strokes.size(); ++i) grown = HasOnlyGrown(m_Known[i], strokes[i]);
    for (size_t i = same; grown && i < strokes.size(); ++i) {
        if (strokes[i] == m_Known[i]) continue;
        Rect fresh;
        // Begins at the last known point, so that the piece joining old and new lies inside the
        // patch: after 10 points it reads from index 9.
        for (const Vec3 point : strokes[i].stroke->Points().subspan(m_Known[i].pointCount - 1)) {
            fresh.Include(Vec2(Apply(m_View.toPixels * strokes[i].transform, point)));
        }
        // The extra width takes in a wave's last node, which may lie a little way back.
        const float reach = StrokePainter::Reach(*strokes[i].stroke) + strokes[i].stroke->Width() / 4;
        fresh = fresh.Grown(reach * m_View.pixelsPerUnit + 2).Intersection(Bounds());
        if (!fresh.IsEmpty()) patches.push_back({glm::floor(fresh.min), glm::ceil(fresh.max)});
    }

    // Neither checkpoint may include the topmost group, even an unchanged one: after an undo `top`
    // drops, and a base that holds the new topmost group must go.
    if (m_Deep.count > std::min(valid, top)) m_Deep.count = 0;
    if (m_Base.count > std::min(valid, top)) m_Base.count = 0;
    if (m_Front.count > valid && !grown) m_Front.count = 0;
    m_Known = strokes;
    return patches;
}

const gl::Texture& PageCache::Update(StrokePainter& painter, const PageStrokes& strokes) {
    const std::vector<Rect> patches = Compare(strokes);
    const size_t below = WithoutTop(strokes, 1);
    // During a run of undos the deep checkpoint stays put; it only ever moves forward.
    Advance(painter, m_Deep, nullptr, strokes, WithoutTop(strokes, kUndoGroups));
    Advance(painter, m_Base, &m_Deep, strokes, below);
    Advance(painter, m_Front, &m_Base, strokes, strokes.size());
    for (const Rect& patch : patches) Restore(m_Front, &m_Base, patch);
    // A second loop, because patches may overlap: restoring one after painting another would wipe
    // strokes in the overlap.
    for (const Rect& patch : patches) {
        painter.Paint(gl::Surface::Of(*m_Front.target), m_View, strokes.Spans(below, strokes.size()), patch);
    }
    return m_Front.target->Picture();
}

bool PageCache::Prepare(StrokePainter& painter, const PageStrokes& strokes) {
    Compare(strokes);
    const size_t goal = WithoutTop(strokes, kUndoGroups);
    size_t end = m_Deep.count;
    if (end >= goal) return true;
    // Stops only between groups, so a group that crosses the point budget is finished first. The
    // goal is itself a group's start, so `end` does not pass it.
    for (int points = 0; end < goal && (points < kPointsPerPrepare || GroupStart(strokes, end) != end); ++end) {
        points += strokes[end].pointCount;
    }
    Advance(painter, m_Deep, nullptr, strokes, end);
    return false;
}

void PageCache::Advance(StrokePainter& painter, Checkpoint& checkpoint, const Checkpoint* earlier,
                        const PageStrokes& strokes, size_t end) {
    if (checkpoint.count >= end) return;
    if (!checkpoint.target) checkpoint.target = std::make_unique<gl::Target>(m_Size);
    const size_t head = earlier ? earlier->count : 0;
    // Starts over from the earlier checkpoint only when that is ahead or this one is empty;
    // otherwise the new strokes go on top of what is there.
    if (checkpoint.count == 0 || checkpoint.count < head) {
        Restore(checkpoint, earlier, Bounds());
        checkpoint.count = head;
    }
    painter.Paint(gl::Surface::Of(*checkpoint.target), m_View, strokes.Spans(checkpoint.count, end), Bounds());
    checkpoint.count = end;
}

void PageCache::Restore(Checkpoint& checkpoint, const Checkpoint* earlier, const Rect& area) {
    // An earlier checkpoint with count 0 may have no texture yet, or an outdated one, so the area
    // is cleared instead.
    if (earlier && earlier->count > 0) return checkpoint.target->CopyFrom(*earlier->target, area);
    const auto surface = gl::Surface::Of(*checkpoint.target);
    surface.Use();
    surface.Clip(area);
    surface.ClearClip(kClear);
}

}  // namespace Quorlin

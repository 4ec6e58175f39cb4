#include "engine/render/page_cache.h"

namespace Quorlin {
namespace {

constexpr int kUndoGroups = 14;
constexpr int kPointsPerPrepare = 1500;

/// Where the group that holds stroke `index` begins.
size_t GroupStart(std::span<const StrokeDraw> strokes, size_t index) {
    while (index > 0 && index < strokes.size() && strokes[index - 1].order == strokes[index].order) --index;
    return index;
}

/// The strokes without the topmost `groups` groups.
std::span<const StrokeDraw> WithoutTop(std::span<const StrokeDraw> strokes, int groups) {
    for (; groups > 0 && !strokes.empty(); --groups) strokes = strokes.first(GroupStart(strokes, strokes.size() - 1));
    return strokes;
}

bool HasOnlyGrown(StrokeDraw before, const StrokeDraw& now) {
    before.pointCount = now.pointCount;
    return before == now;
}

}  // namespace

std::vector<Rect> PageCache::Compare(std::span<const StrokeDraw> strokes) {
    const size_t same = std::ranges::mismatch(m_Known, strokes).in1 - m_Known.begin();
    const size_t valid = std::min(GroupStart(m_Known, same), GroupStart(strokes, same));
    const size_t top = WithoutTop(strokes, 1).size();

    std::vector<Rect> patches;
    const bool grown = valid == top && m_Front.count == m_Known.size() &&
                       std::ranges::equal(std::span(m_Known).subspan(same), strokes.subspan(same), HasOnlyGrown);
    for (size_t i = same; grown && i < strokes.size(); ++i) {
        if (strokes[i] == m_Known[i]) continue;
        Rect fresh;
        for (const Vec3 point : strokes[i].stroke->Points().subspan(m_Known[i].pointCount - 1)) {
            fresh.Include(Vec2(Apply(m_View.toPixels * strokes[i].transform, point)));
        }
        // The extra width takes in a wave's last node, which may lie a little way back.
        const float reach = StrokePainter::Reach(*strokes[i].stroke) + strokes[i].stroke->Width() / 4;
        fresh = fresh.Grown(reach * m_View.pixelsPerUnit + 2).Intersection(Bounds());
        if (!fresh.IsEmpty()) patches.push_back({glm::floor(fresh.min), glm::ceil(fresh.max)});
    }

    if (m_Deep.count > std::min(valid, top)) m_Deep.count = 0;
    if (m_Base.count > std::min(valid, top)) m_Base.count = 0;
    if (m_Front.count > valid && !grown) m_Front.count = 0;
    m_Known.assign(strokes.begin(), strokes.end());
    return patches;
}

const gl::Texture& PageCache::Update(StrokePainter& painter, std::span<const StrokeDraw> strokes) {
    const std::vector<Rect> patches = Compare(strokes);
    const auto below = WithoutTop(strokes, 1);
    // During a run of undos the deep checkpoint stays put; it only ever moves forward.
    Advance(painter, m_Deep, nullptr, WithoutTop(strokes, kUndoGroups));
    Advance(painter, m_Base, &m_Deep, below);
    Advance(painter, m_Front, &m_Base, strokes);
    for (const Rect& patch : patches) Restore(m_Front, &m_Base, patch);
    for (const Rect& patch : patches) {
        painter.Paint(gl::Surface::Of(*m_Front.target), m_View, strokes.subspan(below.size()), patch);
    }
    return m_Front.target->Picture();
}

bool PageCache::Prepare(StrokePainter& painter, std::span<const StrokeDraw> strokes) {
    Compare(strokes);
    const auto goal = WithoutTop(strokes, kUndoGroups);
    size_t end = m_Deep.count;
    if (end >= goal.size()) return true;
    for (int points = 0; end < goal.size() && (points < kPointsPerPrepare || GroupStart(goal, end) != end); ++end) {
        points += goal[end].pointCount;
    }
    Advance(painter, m_Deep, nullptr, goal.first(end));
    return false;
}

void PageCache::Advance(StrokePainter& painter, Checkpoint& checkpoint, const Checkpoint* earlier,
                        std::span<const StrokeDraw> strokes) {
    if (checkpoint.count >= strokes.size()) return;
    if (!checkpoint.target) checkpoint.target = std::make_unique<gl::Target>(m_Size);
    const size_t head = earlier ? earlier->count : 0;
    if (checkpoint.count == 0 || checkpoint.count < head) {
        Restore(checkpoint, earlier, Bounds());
        checkpoint.count = head;
    }
    painter.Paint(gl::Surface::Of(*checkpoint.target), m_View, strokes.subspan(checkpoint.count), Bounds());
    checkpoint.count = strokes.size();
}

void PageCache::Restore(Checkpoint& checkpoint, const Checkpoint* earlier, const Rect& area) {
    if (earlier && earlier->count > 0) return checkpoint.target->CopyFrom(*earlier->target, area);
    const auto surface = gl::Surface::Of(*checkpoint.target);
    surface.Use();
    surface.Clip(area);
    surface.ClearClip(kClear);
}

}  // namespace Quorlin

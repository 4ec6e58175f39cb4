/*
 * Holds the drawn groups in order and turns them into records and back, redoing as little as it
 * can for each save. A new group finishes the one before it, which gets a `StrokeGroup` and a
 * record in `m_Kept`, and joins `m_Block` when that reaches right up to it. A save copies the
 * block, checks the finished groups beyond it one by one and records an unfinished group afresh.
 * The three lists share one index, so a removal shortens them together.
 */
#include "drawing/page.h"

#include "engine/render/particles.h"
#include "engine/render/stroke.h"
#include "engine/tween/tween.h"

namespace Quorlin {
namespace {

Mat4 ToWorld(const Object* object) { return object ? object->LocalToWorld() : Mat4(1); }

}  // namespace

void Page::AddGroup(Object& group) {
    if (!m_Groups.empty() && m_Groups.back() && !m_Groups.back()->Get<StrokeGroup>()) {
        // Its heads move no more, so its trails need not look for moves in every frame.
        for (const auto& trail : m_Groups.back()->Children()) {
            if (auto* renderer = trail->Get<TrailRenderer>()) renderer->StopEmitting();
        }
        Object& finished = *m_Groups.back();
        // Marks the group as finished; `Keep` reads this component's revision, so it has to be
        // there first.
        finished.Add<StrokeGroup>();
        finished.ReportChangesWithin();
        // One group's record now, so that a save of many groups need not make them all in one frame.
        const Mat4 parentToWorld = ToWorld(finished.Parent());
        const size_t index = m_Groups.size() - 1;
        // The block may grow only without a gap: group 2 joins when records 0 and 1 are in it and
        // still hold.
        const bool extends = m_Block.records.size() == index && BlockHolds(finished.Parent(), parentToWorld);
        const auto& record = Keep(index, parentToWorld);
        if (extends) {
            m_Block.records.push_back(record);
            StampBlock(finished.Parent(), parentToWorld);
        }
    }
    m_Groups.emplace_back(group);
}

void Page::StartGroup(Vec3 point, int copies, const Brush& brush) {
    AddGroup(m_LineManager->CreatePoints(point, copies, brush, GroupCount()));
}

void Page::MoveHeads(Vec2 point, int copies) const {
    if (!m_Groups.empty() && m_Groups.back()) LineManager::UpdatePosition(*m_Groups.back(), point.x, point.y, copies);
}

Object& Page::StartLine(Vec3 point, const Brush& brush, int sortingOrder) {
    Object& group = m_LineManager->CreateGroup(sortingOrder);
    Object& line = m_LineManager->CreateTrail(group, point, brush, sortingOrder);
    AddGroup(group);
    return line;
}

void Page::RemoveNewestGroup() {
    if (m_Groups.empty()) return;
    const Object* parent = m_Groups.back()->Parent();
    const Mat4 parentToWorld = ToWorld(parent);
    // Asked before the group goes, since its removal is itself a change reported to the parent.
    const bool held = BlockHolds(parent, parentToWorld);
    m_Groups.back()->DestroyNow();
    m_Groups.pop_back();
    if (m_Kept.size() > m_Groups.size()) m_Kept.resize(m_Groups.size());
    if (m_Block.records.size() > m_Groups.size()) m_Block.records.resize(m_Groups.size());
    // The block still holds when only this removal changed it.
    if (held) StampBlock(parent, parentToWorld);
}

void Page::RemoveAllGroups() {
    while (!m_Groups.empty()) RemoveNewestGroup();
}

void Page::DeleteParticleSystems() {
    if (m_Groups.empty()) return;
    for (const auto& trail : m_Groups.back()->Children()) {
        if (const auto* sparkles = trail->GetInChildren<ParticleSystem>()) sparkles->Owner().Destroy();
    }
}

std::shared_ptr<const MandalaLines> Page::RecordOf(const Object& group) {
    auto lines = std::make_shared<MandalaLines>();
    lines->parentName = group.m_Name;
    lines->trailData.reserve(group.ChildCount());
    for (int i = 0; i < group.ChildCount(); ++i) {
        const auto& renderer = *group.Child(i).Get<TrailRenderer>();
        TrailData& record = lines->trailData.emplace_back(TrailData::Of(renderer));
        record.color = renderer.m_LookName;
        if (const PlainColor* plain = FindPlainColor(record.color)) record.intensity = plain->intensity;
    }
    return lines;
}

// Call it for a finished group only, as it reads the revision from the group's `StrokeGroup`.
bool Page::Kept::Holds(const Object& now, const Mat4& nowToWorld) const {
    return group.Get() == &now && now.ChildChanges() == childChanges &&
           now.Get<StrokeGroup>()->Revision() == revision && nowToWorld == groupToWorld &&
           now.m_Name == record->parentName;
}

bool Page::BlockHolds(const Object* parent, const Mat4& parentToWorld) const {
    // An empty block holds under any parent, so the first record can start one; records without a
    // parent never hold, as there is nothing to report their changes.
    return m_Block.records.empty() ||
           (parent == m_Block.parent && parent && parent->ReportedChanges() == m_Block.reported &&
            parentToWorld == m_Block.parentToWorld);
}

// Call this only once the block's records are known to match the groups, because it makes whatever
// they contain count as current.
void Page::StampBlock(const Object* parent, const Mat4& parentToWorld) const {
    m_Block.parent = parent;
    m_Block.reported = parent ? parent->ReportedChanges() : 0;
    m_Block.parentToWorld = parentToWorld;
}

PageSnapshot Page::SnapshotToSave() const {
    PageSnapshot snapshot{.stickers = m_Stickers->Records()};
    if (m_Groups.empty()) return snapshot;
    // The groups share a parent, which is placed once rather than for each of them.
    const Object* parent = m_Groups.front()->Parent();
    const Mat4 parentToWorld = ToWorld(parent);
    // With the block emptied, the loop below starts at group 0 and `Keep` tests each finished
    // group by itself, so one edited group costs one new record.
    if (!BlockHolds(parent, parentToWorld)) m_Block.records.clear();
    snapshot.groups.reserve(m_Groups.size());
    snapshot.groups = m_Block.records;
    // The finished groups after the block join it, for as long as they follow each other under its parent.
    bool joins = true;
    // With 40 records in the block and 42 groups, only groups 40 and 41 are looked at.
    for (size_t i = snapshot.groups.size(); i < m_Groups.size(); ++i) {
        const Object& group = *m_Groups[i];
        // The newest group may still grow under a finger.
        if (!group.Get<StrokeGroup>()) {
            // Ends the block here: a later record in it would sit at the wrong index.
            joins = false;
            snapshot.groups.push_back(RecordOf(group));
            continue;
        }
        const Object* above = group.Parent();
        joins = joins && above == parent;
        snapshot.groups.push_back(Keep(i, above == parent ? parentToWorld : ToWorld(above)));
        if (joins) m_Block.records.push_back(snapshot.groups.back());
    }
    StampBlock(parent, parentToWorld);
    return snapshot;
}

// The reference points into `m_Kept` and lasts until that list next changes size, so callers copy
// the pointer before keeping another group.
const std::shared_ptr<const MandalaLines>& Page::Keep(size_t index, const Mat4& parentToWorld) const {
    if (m_Kept.size() <= index) m_Kept.resize(index + 1);
    const Object& group = *m_Groups[index];
    const Mat4 groupToWorld = parentToWorld * group.LocalToParent();
    std::optional<Kept>& kept = m_Kept[index];
    if (!kept || !kept->Holds(group, groupToWorld)) {
        kept = Kept{m_Groups[index], groupToWorld, group.ChildChanges(), group.Get<StrokeGroup>()->Revision(),
                    RecordOf(group)};
    }
    return kept->record;
}

// The group is added last, so that it and its trails all take the number it will have in
// `m_Groups`. The trails come back in the order of the record's, which lets callers pair them by
// index.
std::vector<Handle<Stroke>> Page::AddEmptyGroup(const MandalaLines& record) {
    Object& group = m_LineManager->CreateGroup(GroupCount());
    group.m_Name = record.parentName;
    std::vector<Handle<Stroke>> trails;
    for (const TrailData& data : record.trailData) {
        Brush brush{.width = data.widthMultiplier};
        brush.SetColor(data.color);
        Object& object = m_LineManager->CreateTrail(group, data.objectPosition, brush, GroupCount());
        // The record says which points there are; the head only carries the sparkles.
        object.Get<TrailRenderer>()->StopEmitting();
        trails.emplace_back(object.Get<Stroke>());
    }
    AddGroup(group);
    return trails;
}

Routine Page::Restore(SceneData data) {
    for (MandalaLines& group : data.mandalaLinesData) {
        const auto trails = AddEmptyGroup(group);
        // Points go in before the next group is added, because that is when this group's record is
        // kept.
        for (size_t i = 0; i < trails.size(); ++i) trails[i]->SetPoints(std::move(group.trailData[i].positions));
        // These heads never move again, so their sparkles would only cost time.
        DeleteParticleSystems();
        co_await EndOfFrame();
    }
    for (const StickerData& sticker : data.stickerData) m_Stickers->Restore(sticker);
}

// Grows all the group's trails side by side, one point each per step; a shorter trail stops early.
// 200 points take 200 waits of 0.005 seconds, one second of waiting asked for in all.
Routine Page::ReplayGroup(MandalaLines record) {
    constexpr float kSecondsPerPoint = 0.005f;
    const auto trails = AddEmptyGroup(record);
    size_t longest = 0;
    for (const TrailData& data : record.trailData) longest = std::max(longest, data.positions.size());

    for (size_t point = 0; point < longest; ++point) {
        for (size_t i = 0; i < trails.size(); ++i) {
            const std::vector<Vec3>& positions = record.trailData[i].positions;
            if (point >= positions.size() || !trails[i]) continue;
            trails[i]->AddPoint(positions[point]);
            // The head rides on the newest point and ends at the recorded head position: with
            // three points it visits 0 and 1, then goes to `objectPosition`.
            trails[i]->Owner().SetPosition(point + 1 < positions.size() ? positions[point]
                                                                        : record.trailData[i].objectPosition);
        }
        co_await RealSeconds(kSecondsPerPoint);
    }
}

Routine Page::Replay(std::vector<MandalaLines> groups) {
    constexpr float kGrowSeconds = 0.5f;
    RemoveAllGroups();
    std::vector<std::pair<Handle<Object>, Vec3>> stickers;
    // Shrinks each sticker to nothing and remembers its scale, which the last loop grows back once
    // the lines are drawn.
    for (const auto& sticker : m_Stickers->Owner().Children())
        stickers.emplace_back(sticker, std::exchange(sticker->m_Scale, Vec3(0)));

    Log::Debug("{}data.mandalaLinesData.Count", groups.size());
    for (MandalaLines& group : groups) {
        co_await ReplayGroup(std::move(group));
        co_await EndOfFrame();
    }
    for (const auto& [sticker, scale] : stickers) {
        if (sticker) tween::Scale(*this, *sticker, scale, kGrowSeconds);
        co_await EndOfFrame();
    }
}

}  // namespace Quorlin

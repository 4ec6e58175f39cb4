#pragma once

#include "drawing/line_manager.h"
#include "drawing/page_file.h"
#include "drawing/stickers.h"

namespace Quorlin {

/// What is on the page: its stroke groups and its stickers, and the way from them to their records and back.
class Page : public Component {
public:
    Page(LineManager& lines, StickerBoard& stickers) : m_LineManager(lines), m_Stickers(stickers) {}

    StickerBoard& Stickers() const { return *m_Stickers; }
    /// Also the number, and the sorting order, of the next group.
    int GroupCount() const { return static_cast<int>(m_Groups.size()); }

    /// A new group under the finger, with a trail at each of its `copies`; the one below it is finished from now on.
    void StartGroup(Vec3 point, int copies, const Brush& brush);
    /// Moves the newest group's heads to the copies of the finger.
    void MoveHeads(Vec2 point, int copies) const;
    /// A line in the air: a new group of one trail, with a number of its own. Returns the trail.
    Object& StartLine(Vec3 point, const Brush& brush, int sortingOrder);
    void RemoveNewestGroup();
    void RemoveAllGroups();
    /// Removes the sparkles from the newest group's heads.
    void DeleteParticleSystems();

    SceneData Snapshot() const { return SnapshotToSave().Copy(); }
    /// The same, sharing the record of each finished group, which is made once and made again only if the group
    /// has changed since.
    PageSnapshot SnapshotToSave() const;
    /// Adds the groups, one a frame, and then the stickers.
    Routine Restore(SceneData data);
    /// Replaces the groups, drawing each again point by point, and then grows the stickers back.
    Routine Replay(std::vector<MandalaLines> groups);

private:
    /// The group's trails, still without points.
    std::vector<Handle<Stroke>> AddEmptyGroup(const MandalaLines& record);
    void AddGroup(Object& group);
    Routine ReplayGroup(MandalaLines record);

    /// A finished group's record, with what tells whether the group is still as it was then: its place, and the count
    /// of changes that its trails noted, which goes up with every move, edit, addition or removal of one.
    struct Kept {
        Handle<Object> group;
        Mat4 groupToWorld{1};
        uint64_t childChanges = 0;
        uint64_t revision = 0;
        std::shared_ptr<const MandalaLines> record;
        bool Holds(const Object& now, const Mat4& nowToWorld) const;
    };
    static std::shared_ptr<const MandalaLines> RecordOf(const Object& group);
    /// The record of the finished group at `index`, made now if the one kept does not hold. `parentToWorld` places
    /// the group's parent.
    const std::shared_ptr<const MandalaLines>& Keep(size_t index, const Mat4& parentToWorld) const;

    /// The records of the first finished groups, all of them at once, and what tells that they still hold: no change
    /// reported from any group to their parent (`Object::ReportedChanges`), and the parent's place. Nothing turns,
    /// scales or renames a finished group.
    struct Block {
        const Object* parent = nullptr;
        uint64_t reported = 0;
        Mat4 parentToWorld{1};
        std::vector<std::shared_ptr<const MandalaLines>> records;
    };
    bool BlockHolds(const Object* parent, const Mat4& parentToWorld) const;
    void StampBlock(const Object* parent, const Mat4& parentToWorld) const;

    Handle<LineManager> m_LineManager;
    Handle<StickerBoard> m_Stickers;
    std::vector<Handle<Object>> m_Groups;
    /// By the index of the group.
    mutable std::vector<std::optional<Kept>> m_Kept;
    mutable Block m_Block;
};

}  // namespace Quorlin

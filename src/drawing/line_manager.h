#pragma once

#include "frame/brushes.h"

namespace Quorlin {

/// Turns one press into a stroke group: trails whose heads stand at symmetric copies of the finger and follow it.
class LineManager : public Component {
public:
    /// New groups are a pair mirrored about x = 0 instead of turned copies.
    static inline bool MirrorColoring = false;
    static inline const ResetEachRun kReset{MirrorColoring};

    /// Makes the group "Lines_" + `sortingOrder` under this object, with a trail at each copy of `targetPos`.
    Object& CreatePoints(Vec3 targetPos, int noOfPoints, const Brush& brush, int sortingOrder) const;
    /// Moves the heads of `group` to the copies of (x, y), as far as they still exist.
    static void UpdatePosition(const Object& group, float x, float y, int noOfPoints);

    /// The point, and its copies turned clockwise about the origin in steps of whole degrees.
    static std::vector<Vec3> GetPoints(Vec3 sourcePoint, int noOfPoints);
    static std::vector<Vec3> GetMirrorPoints(Vec3 sourcePoint);
    /// Degrees clockwise from straight up, from 0 up to 360.
    static float GetFullAngle(Vec2 point);
    /// A gradient that has no template gets the plain one, and an error in the log.
    Template GetLinePrefab(const std::string& color) const;

    /// One trail of a group, named after its colour, which its renderer's `m_LookName` also keeps.
    Object& CreateTrail(Object& group, Vec3 position, const Brush& brush, int sortingOrder) const;
    Object& CreateGroup(int sortingOrder) const;

    Template m_TrailPrefab = PlainTrailTemplate();
    Template m_RainbowTrailPrefab = LoadTrailTemplate(kRainbow);
    /// Optional; applied to every new trail, whatever its template.
    Template::Step m_AdjustTrail;

private:
    void Start() override;
    static std::vector<Vec3> Copies(Vec3 point, int noOfPoints);
};

}  // namespace Quorlin

#pragma once

#include "frame/brushes.h"

namespace Quorlin {

/// Turns one press into a stroke group: trails whose heads stand at symmetric copies of the finger and follow it.
class LineManager : public Component {
public:
    /// New groups are a pair mirrored about x = 0 instead of turned copies.
    static inline bool MirrorColoring = false;
    static inline const ResetEachRun kReset{MirrorColoring};

    /// Makes the group "Lines_" + `sortingOrder` under this object. `colorValues` and `intensity` count only for a
    /// plain colour.
    Object& CreatePoints(Vec3 targetPos, int noOfPoints, const std::string& color,
                         std::optional<ColorValues> colorValues, float intensity, int sortingOrder, float trailWidth);
    /// Moves the heads of the newest group, as far as they still exist.
    void UpdatePosition(float x, float y, int noOfPoints);
    /// Moves only its first head.
    void UpdatePosition(Vec3 pos);

    /// The point, and its copies turned clockwise about the origin in steps of whole degrees.
    static std::vector<Vec3> GetPoints(Vec3 sourcePoint, int noOfPoints);
    static std::vector<Vec3> GetMirrorPoints(Vec3 sourcePoint);
    /// Degrees clockwise from straight up, from 0 up to 360.
    static float GetFullAngle(Vec2 point);
    /// A gradient that has no template gets the plain one, and an error in the log.
    Template GetLinePrefab(const std::string& color) const;

    /// One trail of a group, named after its colour.
    Object& CreateTrail(Object& group, Vec3 position, const std::string& color, std::optional<ColorValues> colorValues,
                        float intensity, int sortingOrder, float trailWidth) const;
    Object& CreateGroup(int sortingOrder) const;

    Template m_TrailPrefab = PlainTrailTemplate();
    Template m_RainbowTrailPrefab = LoadTrailTemplate(kRainbow);
    /// Optional; applied to every new trail, whatever its template.
    Template::Step m_AdjustTrail;

private:
    void Start() override;
    static std::vector<Vec3> Copies(Vec3 point, int noOfPoints);

    std::vector<Handle<Object>> m_Lines;
};

}  // namespace Quorlin

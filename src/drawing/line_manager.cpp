/*
 * Places the trails of a stroke at symmetric copies of one point and moves them along with it.
 * CreatePoints and UpdatePosition both take their places from Copies, so child i of a group
 * belongs to copy i. That holds while the count and MirrorColoring stay as they were when the
 * group was made.
 */
#include "drawing/line_manager.h"

#include "engine/render/particles.h"
#include "engine/render/stroke.h"

namespace Quorlin {

void LineManager::Start() {
    CallLater(*this, 0, [] { Log::Debug("line manager script called"); });
}

float LineManager::GetFullAngle(Vec2 point) {
    // The angle from straight up is measured as if on the right, and reflected below for the left:
    // (1, 0) gives 90 and (-1, 0) gives 270.
    const float degrees = glm::length(point) < 1e-15f ? 0 : glm::degrees(std::atan2(std::abs(point.x), point.y));
    return point.x < 0 ? 360 - degrees : degrees;
}

std::vector<Vec3> LineManager::GetPoints(Vec3 sourcePoint, int noOfPoints) {
    if (noOfPoints <= 0) return {};
    // Whole degrees: seven copies stand 51 apart, and stored pages rely on it.
    const int step = 360 / noOfPoints;
    const float radius = glm::length(Vec2(sourcePoint));
    // Turns clockwise from up into clockwise from the right: for (0, 1) and four points this is
    // -90, and the first copy asks Direction for 0 degrees.
    const float angle = GetFullAngle(sourcePoint) - 90;
    std::vector<Vec3> points{sourcePoint};
    for (int i = 1; i < noOfPoints; ++i)
        points.emplace_back(Direction(-(angle + static_cast<float>(i * step))) * radius, sourcePoint.z);
    return points;
}

std::vector<Vec3> LineManager::GetMirrorPoints(Vec3 sourcePoint) { return {sourcePoint, sourcePoint * Vec3{-1, 1, 1}}; }

std::vector<Vec3> LineManager::Copies(Vec3 point, int noOfPoints) {
    // A mirrored pair ignores the count.
    return MirrorColoring ? GetMirrorPoints(point) : GetPoints(point, noOfPoints);
}

Template LineManager::GetLinePrefab(const std::string& color) const {
    if (color == kRainbow) return m_RainbowTrailPrefab;
    if (!IsGradientName(color)) return m_TrailPrefab;
    if (Template gradient = LoadTrailTemplate(color)) return gradient;
    Log::Error("There is no trail template Prefabs/{}", color);
    return m_TrailPrefab;
}

Object& LineManager::CreateGroup(int sortingOrder) const {
    Object& group = Owner().AddChild(fmt::format("Lines_{}", sortingOrder));
    group.SetPosition(Vec3(0));
    return group;
}

Object& LineManager::CreateTrail(Object& group, Vec3 position, const Brush& brush, int sortingOrder) const {
    Object& object = GetLinePrefab(brush.color).Instantiate(position, &group);
    object.m_Name = brush.color;
    auto& trail = *object.Get<TrailRenderer>();
    trail.m_LookName = brush.color;
    trail.m_Sorting.order = sortingOrder;
    trail.SetWidth(brush.width);
    // Only plain colours with values are painted here; rainbow and gradient trails keep the
    // colours of their template.
    if (brush.values && brush.color != kRainbow && !IsGradientName(brush.color)) {
        const PlainColor plain{brush.color, *brush.values, brush.intensity};
        trail.SetColor({plain.values[0], plain.values[1], plain.values[2], 1});
        trail.EditMaterial().outlineColor = plain.Outline();
        if (auto* sparkles = object.GetInChildren<ParticleSystem>()) sparkles->SetStartColor(plain.Shown());
    }
    // Comes last, so that it can override what was set above.
    if (m_AdjustTrail) m_AdjustTrail(object);
    return object;
}

Object& LineManager::CreatePoints(Vec3 targetPos, int noOfPoints, const Brush& brush, int sortingOrder) const {
    Object& group = CreateGroup(sortingOrder);
    for (const Vec3 point : Copies(targetPos, noOfPoints)) CreateTrail(group, point, brush, sortingOrder);
    return group;
}

void LineManager::UpdatePosition(const Object& group, float x, float y, int noOfPoints) {
    const std::vector<Vec3> points = Copies({x, y, 0}, noOfPoints);
    // The group may hold fewer trails than there are copies, or more; the surplus on either side
    // is left alone.
    for (int i = 0; i < std::min(static_cast<int>(points.size()), group.ChildCount()); ++i)
        group.Child(i).SetPosition(points[i]);
}

}  // namespace Quorlin

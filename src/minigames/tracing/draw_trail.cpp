/*
 * Turns a held pointer into strokes on the tracing picture. A press on the bare picture creates a
 * pen and a trail, Update moves both with the finger, and LiftPen drops them when the press ends.
 * Finished trails stay in prefabs, oldest first, which serves undo and saving alike.
 */
#include "minigames/tracing/draw_trail.h"

#include "frame/ui/behaviours.h"

namespace Quorlin {

void DrawTrail::changeColor(const std::string& prefabName) {
    // An unknown name leaves the old colour in use, because AddTrail instantiates m_TrailName's
    // template without checking it.
    if (!trailPrefabData.GetPrefab(prefabName)) return Log::Error("There is no trail named \"{}\"", prefabName);
    m_TrailName = prefabName;
    audioSource->Play();
    scrollRectColor->Mark(prefabName);
}

void DrawTrail::UndoTrail() {
    if (!prefabs.empty()) {
        prefabs.back()->DestroyNow();
        prefabs.pop_back();
    }
    audioSource->Play();
}

void DrawTrail::Flick(const kit::Strip& strip, float force) {
    audioSource->Play();
    strip.View().m_Velocity = force;
}

bool DrawTrail::IsPointerOverTrailObject() {
    const auto hits = EventSystem::Raycast(Input::PointerPosition());
    // A button or panel over the picture adds a second hit, so pressing it starts no stroke.
    return hits.size() == 1 && hits.front()->m_Name == "TraceImage";
}

void DrawTrail::Update() {
    constexpr float kPenZ = -1;
    // The trail can vanish under a held finger through UndoTrail; the pen then goes too.
    if (!Input::PointerHeld() || !obj) LiftPen();
    const Vec3 point(Vec2(Camera::Main().ScreenToWorld(Input::PointerPosition())), kPenZ);
    const auto& touch = TouchHandler::instanceTouchHandler;
    if (Input::PointerWentDown() && !obj && IsPointerOverTrailObject() && touch && touch->flag()) {
        penObj = penPrefab.Instantiate(point);
        obj = AddTrail(m_TrailName, point, trailWidth);
    }
    // This tests where the pen was left last frame. Once it has been moved off the picture it
    // stays there, and the stroke ends until a new press.
    if (!obj || !penObj->Get<Collider2D>()->Bounds().Overlaps(traceImage->Bounds())) return;
    obj->SetPosition(point);
    penObj->SetPosition(point);
}

void DrawTrail::LiftPen() {
    if (penObj) penObj->Destroy();
    obj = penObj = nullptr;
}

Object& DrawTrail::AddTrail(const std::string& prefabName, Vec3 position, float width) {
    Object& object = trailPrefabData.GetPrefab(prefabName).Instantiate(position);
    object.m_Name = prefabName;
    auto& trail = *object.Get<TrailRenderer>();
    trail.SetWidth(width);
    // The order only grows, even after an undo, so a new stroke lies over the older ones.
    trail.m_Sorting.order = sortingOrderIndex++;
    prefabs.emplace_back(object);
    return object;
}

std::vector<TrailData> DrawTrail::Records() const {
    std::vector<TrailData> records;
    for (const auto& trail : prefabs) {
        Log::Debug("obj Name :{}", trail->m_Name);
        records.push_back(TrailData::Of(*trail->Get<Stroke>()));
    }
    return records;
}

void DrawTrail::Restore(const TrailData& record) {
    AddTrail(record.prefabName, record.objectPosition, record.widthMultiplier)
        .Get<Stroke>()
        ->SetPoints(record.positions);
}

}  // namespace Quorlin

#pragma once

#include "engine/media/audio.h"
#include "engine/physics/colliders.h"
#include "frame/kit/strip.h"
#include "minigames/tracing/trails_data.h"

namespace Quorlin {

/// The tracing pen and its trails. It follows the finger only while it lies on the picture.
class DrawTrail : public Component {
public:
    static constexpr float kStartWidth = 0.2f;

    /// The pen draws only on `traceImage`; `click` sounds for the buttons that the pen answers.
    DrawTrail(Collider2D& traceImage, AudioSource& click) : traceImage(traceImage), audioSource(click) {}

    void changeColor(const std::string& prefabName);
    void ChangeWidth(float value) { trailWidth = value; }
    void UndoTrail();
    /// Flick the colour or sticker strip, in pixels a second.
    void ScrollControl(float force) { Flick(*scrollRectColor, force); }
    void ScrollControlSticker(float force) { Flick(*scrollRectSticker, force); }

    /// Whether the picture, and nothing else, lies under the pointer.
    static bool IsPointerOverTrailObject();

    std::vector<TrailData> Records() const;
    void Restore(const TrailData& record);

    TrailPrefabs trailPrefabData;
    Template penPrefab;
    Handle<Collider2D> traceImage;
    Handle<kit::Strip> scrollRectColor;
    Handle<kit::Strip> scrollRectSticker;
    Handle<AudioSource> audioSource;

private:
    void Update() override;
    void OnDisable() override { LiftPen(); }
    Object& AddTrail(const std::string& prefabName, Vec3 position, float width);
    void LiftPen();
    void Flick(const kit::Strip& strip, float force);

    std::string m_TrailName = "Color_19";
    float trailWidth = kStartWidth;
    int sortingOrderIndex = 0;
    Handle<Object> obj;
    Handle<Object> penObj;
    std::vector<Handle<Object>> prefabs;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, scrollRectColor, scrollRectSticker); }
};

}  // namespace Quorlin

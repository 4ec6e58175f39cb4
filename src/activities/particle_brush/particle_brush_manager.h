#pragma once

#include "activities/particle_brush/magnifier_caster.h"
#include "engine/core/template.h"
#include "engine/render/baked_picture.h"
#include "engine/ui/scroll_view.h"

namespace Quorlin {

/// Sprays copies of the chosen effect under a held finger. They stay until they are deleted. Only the newest few
/// hundred keep moving; older ones hold still in one picture, so that a long spray costs no more than a short one.
class ParticlBrushManager : public Component {
public:
    void SelectParticleEffect(size_t index) { _currentParticleEffect = index; }
    /// Scrolls the pressed plate to `rect1`.
    void SnapTo();
    void DeleteAll() { _spawnedObjectsParent->DestroyChildren(); }
    void DeleteAllEffects();

    std::vector<Template> _particleEffects;
    Handle<Object> _spawnedObjectsParent;
    float _effectSpawnDelay = 0.1f;
    Handle<Object> rect1;
    Handle<ScrollView> scrollRect;

private:
    void OnEnable() override;
    void OnDisable() override { MagniFierCaster::OnColorPlateSelcted.Unsubscribe(*this); }
    void Update() override;
    void SelectPlate(const ColorPlateScript& plate);
    void Spray();
    /// The oldest effect holds still from now on, baked into one picture, and sheds no more sparkles.
    void SettleOldest();

    size_t _currentParticleEffect = 0;
    bool canSpawnEffects = true;
    /// Newest last; each still moves.
    std::deque<Handle<Object>> m_Moving;
    /// Settled effects whose last sparkles are still on their way.
    std::vector<Handle<Object>> m_Fading;
    Handle<BakedPicture> m_Settled;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, _spawnedObjectsParent, rect1, scrollRect); }
};

}  // namespace Quorlin

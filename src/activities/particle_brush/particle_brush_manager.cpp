/*
 * Sprays copies of the chosen effect while the pointer is held, and limits how many keep moving.
 * `Spray` adds to `m_Moving`; beyond 300, `SettleOldest` bakes the lasting parts of the oldest
 * into `m_Settled` and passes the effect to `m_Fading`, from which `Update` destroys it once its
 * particles are gone. All of these live under `_spawnedObjectsParent`, so deleting its children
 * leaves empty handles that have to be checked before use.
 */
#include "activities/particle_brush/particle_brush_manager.h"

#include <charconv>

#include "activities/common.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"

namespace Quorlin {
namespace {

/// Over half a minute of spraying.
constexpr size_t kMovingEffects = 300;

}  // namespace

void ParticlBrushManager::OnEnable() {
    MagniFierCaster::OnColorPlateSelcted.Subscribe(*this, &ParticlBrushManager::SelectPlate);
}

void ParticlBrushManager::SelectPlate(const ColorPlateScript& plate) {
    const std::string& name = plate.Owner().m_Name;
    size_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number: "12" selects effect 12, while "12a" is ignored. The range
    // is checked later, in `Spray`.
    if (error == std::errc() && end == name.data() + name.size()) SelectParticleEffect(index);
}

void ParticlBrushManager::SnapTo() {
    const Object* plate = EventSystem::Selected();
    if (!plate) return;
    Object& row = scrollRect->Content();
    scrollRect->m_Velocity = 0;
    // The row moves by the gap between plate and `rect1`: with the plate at 300 and `rect1` at
    // 100, it goes 200 to the left.
    tween::AnchoredMoveX(*this, row, row.m_Rect.position.x + rect1->Position().x - plate->Position().x, 0.5f);
}

void ParticlBrushManager::Update() {
    std::erase_if(m_Fading, [](const Handle<Object>& effect) {
        if (!effect) return true;
        for (const ParticleSystem* sparkles : effect->GetAll<ParticleSystem>()) {
            if (sparkles->Count() > 0) return false;
        }
        effect->Destroy();
        return true;
    });
    if (!Input::PointerHeld() || !canSpawnEffects || IsPointerOverUIElement()) return;
    // Closed until the delay is over, this allows about ten effects a second at the default 0.1,
    // whatever the frame rate.
    canSpawnEffects = false;
    CallLater(*this, _effectSpawnDelay, [this] { canSpawnEffects = true; });
    Spray();
}

void ParticlBrushManager::Spray() {
    Log::Debug("Current mouse pos");
    // A bad index costs one spray, and the next uses effect 0. With an empty list this returns
    // each time, so the lookup below is not reached.
    if (_currentParticleEffect >= _particleEffects.size()) {
        Log::Debug("Particle effect not set, retting to zero");
        _currentParticleEffect = 0;
        return;
    }
    Log::Debug("Spawn Particle Effects");
    const Template& effect = _particleEffects[_currentParticleEffect];
    m_Moving.emplace_back(effect.Instantiate({PointerInWorld(), 0}, _spawnedObjectsParent.Get()));
    Log::Debug("new effect{}", effect.Name());
    // Deleted effects must not count towards the limit, and `SettleOldest` needs a live effect at
    // the front.
    std::erase_if(m_Moving, [](const Handle<Object>& moving) { return !moving; });
    while (m_Moving.size() > kMovingEffects) SettleOldest();
}

void ParticlBrushManager::SettleOldest() {
    Object& effect = *m_Moving.front();
    m_Moving.pop_front();
    // The picture is made when first needed, and again after a deletion has taken it away with the
    // other children.
    if (!m_Settled) {
        Object& settled = _spawnedObjectsParent->AddChild("Settled");
        settled.SetSiblingIndex(0);
        m_Settled = settled.Add<BakedPicture>();
        m_Settled->m_Sorting.order = -1;
    }
    std::vector<const Component*> lasting;
    for (ParticleSystem* sparkles : effect.GetAll<ParticleSystem>()) {
        if (sparkles->IsLasting()) {
            lasting.push_back(sparkles);
        } else {
            sparkles->StopEmitting();
        }
    }
    // Baking comes first because it reads the live systems. They are then removed, or they would
    // show both by themselves and in the picture.
    m_Settled->Bake(lasting);
    for (ParticleSystem* sparkles : effect.GetAll<ParticleSystem>()) {
        if (!sparkles->IsLasting()) continue;
        sparkles->SetEnabled(false);
        sparkles->Destroy();
    }
    m_Fading.emplace_back(effect);
}

void ParticlBrushManager::DeleteAllEffects() {
    Log::Debug("Delete all effects");
    DeleteAll();
}

}  // namespace Quorlin

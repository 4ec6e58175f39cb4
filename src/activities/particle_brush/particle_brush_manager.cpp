#include "activities/particle_brush/particle_brush_manager.h"

#include <charconv>

#include "activities/common.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace Quorlin {

void ParticlBrushManager::OnEnable() {
    MagniFierCaster::OnColorPlateSelcted.Subscribe(*this, &ParticlBrushManager::SelectPlate);
}

void ParticlBrushManager::SelectPlate(const ColorPlateScript& plate) {
    const std::string& name = plate.Owner().m_Name;
    size_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error == std::errc() && end == name.data() + name.size()) SelectParticleEffect(index);
}

void ParticlBrushManager::SnapTo() {
    const Object* plate = EventSystem::Selected();
    if (!plate) return;
    Object& row = scrollRect->Content();
    scrollRect->m_Velocity = 0;
    tween::AnchoredMoveX(*this, row, row.m_Rect.position.x + rect1->Position().x - plate->Position().x, 0.5f);
}

void ParticlBrushManager::Update() {
    if (!Input::PointerHeld() || !canSpawnEffects || IsPointerOverUIElement()) return;
    canSpawnEffects = false;
    CallLater(*this, _effectSpawnDelay, [this] { canSpawnEffects = true; });
    Spray();
}

void ParticlBrushManager::Spray() {
    Log::Debug("Current mouse pos");
    if (_currentParticleEffect >= _particleEffects.size()) {
        Log::Debug("Particle effect not set, retting to zero");
        _currentParticleEffect = 0;
        return;
    }
    Log::Debug("Spawn Particle Effects");
    const Template& effect = _particleEffects[_currentParticleEffect];
    effect.Instantiate({PointerInWorld(), 0}, _spawnedObjectsParent.Get());
    Log::Debug("new effect{}", effect.Name());
}

void ParticlBrushManager::DeleteAllEffects() {
    Log::Debug("Delete all effects");
    DeleteAll();
}

}  // namespace Quorlin

/*
 * Scales the palette's plates each frame by their distance from the lens, and ten times a second
 * raises `OnColorPlateSelcted` for a plate under its middle. `ParticlBrushManager` listens to
 * choose its effect. The event repeats while a plate stays there, so listeners must bear repeats.
 */
#include "activities/particle_brush/magnifier_caster.h"

#include "activities/common.h"
#include "engine/core/log.h"
#include "frame/app_data.h"
#include "frame/kit/banner.h"
#include "frame/popups.h"
#include "frame/scene_transition_manager.h"

namespace Quorlin {

void MagniFierCaster::Start() {
    constexpr float kLookPeriod = 0.1f;
    CallRepeatedly(*this, kLookPeriod, kLookPeriod, [this] { MagniFierCoroutine(); });
    SceneTransitionManager::Instance->RevealScene();
    kit::MakeRoomForBanner(*m_TopPanel);
}

void MagniFierCaster::LateUpdate() {
    // Pictures have their full size under the lens, where they must be sharp.
    const Rect lens = Owner().ScreenRect();
    for (const auto& plate : m_Plates->Children()) {
        // This is 0 at the lens's middle and 1 from its edge outwards: in a lens 200 wide, a plate
        // 50 off centre gives 0.5 and a scale of 0.85.
        const float away = std::min(1.0f, std::abs(plate->Position().x - lens.Center().x) / (lens.Width() / 2));
        plate->Child(0).m_Scale = Vec3(std::lerp(1.0f, kOutsideScale, away));
    }
}

void MagniFierCaster::MagniFierCoroutine() const {
    for (const Object* hit : EventSystem::Raycast(Owner().Position())) {
        if (auto* plate = hit->Get<ColorPlateScript>()) OnColorPlateSelcted.Raise(*plate);
    }
}

void MagniFierCaster::GoBack() {
    Log::Debug("banner hide");
    AskToLeave(*this, AppData::CategorySelectionScreen);
}

}  // namespace Quorlin

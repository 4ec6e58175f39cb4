#include "drawing/mandala/screen_parts.h"

#include "ads/ads_handler.h"
#include "common/theme.h"
#include "drawing/mandala/palette.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "frame/app_data.h"
#include "frame/scene_transition_manager.h"

namespace Quorlin {

void MandalaFrame::Start() { SceneTransitionManager::Instance->RevealScene(); }

void MandalaFrame::Update() {
    m_TopBar->m_Rect.position.y = AdsHandler::IsReady() ? -theme::kBannerRoom : 0;
    if (Input::BackPressed()) Scenes::Load(AppData::CategorySelectionScreen);
}

void ColumnLook::BeforeDraw() {
    constexpr float kFadeLength = 0.25f, kGoneAt = 0.15f;
    const auto swatches = Owner().Children();
    if (swatches.empty()) return;
    const float limit = Owner().Get<CustomScrollManager>()->topScrollLimit;
    for (const auto& swatch : swatches) {
        const float room = limit - std::abs(swatch->LocalPosition().y);
        swatch->Get<SpriteRenderer>()->m_Color.a = std::clamp((room - kGoneAt) / kFadeLength, 0.0f, 1.0f);
    }
    const auto chosen = std::ranges::min(
        swatches, {}, [this](const auto& swatch) { return glm::distance(swatch->Position(), m_Selector->Position()); });
    m_Ring->SetPosition(chosen->Position());
}

void CopyCountPicker::Choose(int copies) {
    for (const Choice& choice : m_Choices) choice.mark->SetActive(choice.copies == copies);
    for (auto* swatch : World::FindComponents<ColorButtonDataHolder>()) swatch->Holder.NumberOfStrokes = copies;
    World::FindComponent<LineCreationManager>()->SetLines(copies);
}

}  // namespace Quorlin

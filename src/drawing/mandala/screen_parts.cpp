/*
 * Keeps a drawing scene's controls current while it runs. The top bar and the colour column are
 * adjusted frame by frame from state held elsewhere, the banner's readiness and the column's
 * scroll position, while the number of copies changes only when `Choose` is called.
 */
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
    // Short enough that every swatch at rest shows its true colour: a faded yellow would read as another colour.
    constexpr float kFadeLength = 0.35f;
    const auto& column = *Owner().Get<CustomScrollManager>();
    std::vector<Handle<Object>> shown;
    for (const auto& swatch : Owner().Children()) {
        if (!swatch->IsActiveSelf()) continue;
        const float room = column.RoomInWindow(swatch->LocalPosition().y);
        // With swatches 1.1 apart, one at rest at the window's end has 0.55 of room and stays
        // opaque; at 0.14 it gets an alpha of 0.4.
        swatch->Get<SpriteRenderer>()->m_Color.a = std::clamp(room / kFadeLength, 0.0f, 1.0f);
        shown.push_back(swatch);
    }
    // `std::ranges::min` needs at least one element.
    if (shown.empty()) return;
    const auto chosen = std::ranges::min(
        shown, {}, [this](const auto& swatch) { return glm::distance(swatch->Position(), m_Selector->Position()); });
    m_Ring->SetPosition(chosen->Position());
}

void CopyCountPicker::Choose(int copies) {
    for (const Choice& choice : m_Choices) choice.mark->SetActive(choice.copies == copies);
    // Swatches carry the count into later colour choices; the pens need it at once, for the
    // current one.
    for (auto* swatch : World::FindComponents<ColorButtonDataHolder>()) swatch->Holder.NumberOfStrokes = copies;
    World::FindComponent<LineCreationManager>()->SetLines(copies);
}

}  // namespace Quorlin

/*
 * Connects a scene's buttons to the managers that carry out their commands, and holds the commands
 * for panels, swatches and colour cycles. Awake subscribes to the buttons in the table. A press
 * can only allow the palette to scroll, while a release runs the actions of the button's rows in
 * their order. Apart from loading a scene, Run hands its work to Command, which looks the manager
 * up at that moment and drops the action when there is none.
 */
#include "drawing/mandala/button_actions.h"

#include "drawing/mandala/hirearchy_manager.h"
#include "drawing/mandala/palette.h"
#include "drawing/wheel_manager.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace Quorlin {
namespace {

template <class Manager>
Manager* FindManager() {
    auto* manager = World::FindComponent<Manager>();
    if (!manager) Log::Error("A button's action needs a manager that the scene does not have");
    return manager;
}

// Parameters and arguments are deduced separately, because a method may take a reference where the
// argument deduces to a plain type, as SetBrush does.
template <class Manager, class... Params, class... Args>
void Command(void (Manager::*command)(Params...), const Args&... args) {
    if (auto* manager = FindManager<Manager>()) (manager->*command)(args...);
}

void Tint(const Object& object, const Color& color) {
    if (auto* sprite = object.Get<SpriteRenderer>()) sprite->m_Color = color;
}

bool IsRowOf(const ButtonEventManager::ButtonEventHolder& row, const Object& button) {
    // A row whose button no longer exists matches nothing.
    return row.TargetButton && &row.TargetButton->Owner() == &button;
}

}  // namespace

void UIManager2::Start() {
    filters = World::FindComponent<StrokeFilters>();
    if (generateFilterUI) GenerateFilterUI();
}

void UIManager2::GenerateFilterUI() {
    for (const auto& brush : filters->StrokesType) {
        Object& swatch = filterUIPref.Instantiate(*filterParentObj);
        swatch.m_Name = brush.FilterName;
        Tint(swatch, brush.FilterUIColor);
        swatch.Get<ColorButtonDataHolder>()->Holder = brush;
    }
    // Runs after the loop, because centring depends on the number of children. The parent must be
    // listed in that component's ObjectsToActOn for the swatches to be spaced.
    filterParentObj->Get<HirearchyManager>()->SortChildrenSpacing();
}

void UIManager2::SetUI(int index, bool state, bool keepPrevious) {
    if (index < 0 || index >= std::ssize(AvailableUI)) return Log::Error("There is no panel {}", index);
    // Without keepPrevious, the chosen panel is the only one of the list that can be left on.
    if (!keepPrevious) {
        for (const auto& panel : AvailableUI) panel->SetActive(false);
    }
    AvailableUI[index]->SetActive(state);
}

std::optional<Color> UIManager2::NextColor() {
    if (AvailableBGColor.empty()) {
        Log::Error("There are no colours to cycle through");
        return std::nullopt;
    }
    // Steps before it reads, so three colours come as 1, 2, 0. The check above also keeps the
    // modulo from dividing by zero.
    tempBgIndex = (tempBgIndex + 1) % AvailableBGColor.size();
    return AvailableBGColor[tempBgIndex];
}

void UIManager2::ChangeBGColor() {
    // Taken once before the loop, so that all cameras get the same colour.
    if (const auto color = NextColor()) {
        for (const auto& camera : CamerasInScene) camera->Get<Camera>()->m_Background = *color;
    }
}

void UIManager2::ChangeDiscColor() {
    if (const auto color = NextColor()) {
        for (const auto& disc : DiscInScene) Tint(*disc, *color);
    }
}

void UIManager2::ChangeSpiralDiscColor() {
    if (const auto color = NextColor()) {
        for (const auto* wheel : World::FindComponents<WheelManager>()) Tint(wheel->Owner(), *color);
    }
}

// The handlers search the whole table by button, so one subscription serves all of a button's
// rows.
void ButtonEventManager::Awake() {
    for (const ButtonEventHolder& row : ButtonList) {
        // A button may stand in several rows, and is still heard only once.
        const auto listen = [this](Event<Object&>& event, auto handler) {
            event.Unsubscribe(*this);
            event.Subscribe(*this, handler);
        };
        listen(row.TargetButton->OnTap, &ButtonEventManager::OnTapBegin);
        listen(row.TargetButton->OnHeld, &ButtonEventManager::OnTapHeld);
        listen(row.TargetButton->OnLeft, &ButtonEventManager::OnTapLeft);
    }
}

void ButtonEventManager::OnTapBegin(Object& button) {
    for (const ButtonEventHolder& row : ButtonList) {
        if (!IsRowOf(row, button) || !std::ranges::count(row.CurtActions, AvailableButtonActions::EnablePalletScroll))
            continue;
        // Allowed at the press, so that the same touch can already drag the column.
        if (auto* column = FindManager<CustomScrollManager>()) column->CanScroll = true;
    }
}

void ButtonEventManager::OnTapLeft(Object& button) {
    for (ButtonEventHolder& row : ButtonList) {
        if (!IsRowOf(row, button)) continue;
        for (const AvailableButtonActions action : row.CurtActions) Run(action, row);
    }
}

void ButtonEventManager::Run(AvailableButtonActions action, ButtonEventHolder& row) {
    using enum AvailableButtonActions;
    switch (action) {
        case SetUI:
            // With ToggleUI the state flips at each release, so a row that starts at false shows
            // its panel, then hides it. Without it the stored state is applied again.
            row.UIState = row.UIState != row.ToggleUI;
            return Command(&UIManager2::SetUI, row.ActionIndex, row.UIState, true);
        case SetBrushData: return Command(&LineCreationManager::SetBrush, row.strokeHolder);
        case ClearDrawing: return Command(&LineCreationManager::ClearStrokes);
        case SetScene: return Scenes::Load(row.ActionIndex);
        case ChangeBGColor: return Command(&UIManager2::ChangeBGColor);
        case ChangeDiscColor: return Command(&UIManager2::ChangeDiscColor);
        case ClearSpinningDisc: return Command(&SpiralUIManager::ClearDisc);
        case ChangeSpiralDiscColor: return Command(&UIManager2::ChangeSpiralDiscColor);
        case UndoAction: return Command(&LineCreationManager::UndoAction);
        case SpiralUndo: return Command(&SpiralLineManager::UndoAction);
        case ConfirmFlower:
        // Already done in OnTapBegin.
        case EnablePalletScroll:
        case ToggleMirrorDrawing: return;
    }
}

}  // namespace Quorlin

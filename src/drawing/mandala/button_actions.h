#pragma once

#include "drawing/input/button_input_manager.h"
#include "drawing/mandala/stroke_filters.h"

namespace Quorlin {

/// Makes the swatches from the scene's brushes, shows panels and cycles the colour of the ground.
class UIManager2 : public Component {
public:
    void GenerateFilterUI();
    void SetUI(int index, bool state, bool keepPrevious);
    /// The three cycles share their place in `AvailableBGColor`.
    void ChangeBGColor();
    void ChangeDiscColor();
    void ChangeSpiralDiscColor();

    bool generateFilterUI = false;
    Template filterUIPref;           ///< Has a sprite renderer and a `ColorButtonDataHolder`.
    Handle<Object> filterParentObj;  ///< Has a `HirearchyManager`.
    std::vector<Handle<Object>> AvailableUI, CamerasInScene, DiscInScene;
    std::vector<Color> AvailableBGColor;

private:
    void Start() override;
    /// None, and an error in the log, when there are no colours.
    std::optional<Color> NextColor();

    Handle<StrokeFilters> filters;
    size_t tempBgIndex = 0;
};

/// A table of buttons and what each does when it is released. An action whose manager the scene lacks is an error in
/// the log.
class ButtonEventManager : public Component {
public:
    enum class AvailableButtonActions {
        SetUI,
        SetBrushData,
        ClearDrawing,
        ConfirmFlower,
        SetScene,
        ChangeBGColor,
        ChangeDiscColor,
        EnablePalletScroll,  ///< The one that acts at the press.
        ClearSpinningDisc,
        ChangeSpiralDiscColor,
        UndoAction,
        SpiralUndo,
        ToggleMirrorDrawing,
    };
    struct ButtonEventHolder {
        Handle<ButtonInputManager> TargetButton;
        std::vector<AvailableButtonActions> CurtActions;
        int ActionIndex = 0;  ///< A panel, or a scene's build index.
        bool UIState = false;
        bool ToggleUI = false;
        StrokeFilters::StrokeHolder strokeHolder = {};
    };

    void OnTapBegin(Object& button);
    void OnTapHeld(Object& /*button*/) {}
    void OnTapLeft(Object& button);

    std::vector<ButtonEventHolder> ButtonList;

private:
    void Awake() override;
    static void Run(AvailableButtonActions action, ButtonEventHolder& row);
};

}  // namespace Quorlin

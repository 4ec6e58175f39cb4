#pragma once

#include "drawing/ar_handler.h"
#include "drawing/page.h"
#include "drawing/page_mode.h"
#include "drawing/wheel_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls.h"
#include "frame/kit/tool_bars.h"

namespace Quorlin {

/// The controller of the drawing scene and of drawing in the air: sets the scene up for the chosen page, turns touches
/// into stroke groups, and answers the controls.
class GameSceneHandler : public Component {
public:
    using Colors = BrushColors;
    static constexpr int kMaxLines = 8;
    static constexpr float kCameraSize = 8;
    static constexpr Vec3 kCameraHome{0, 0, -10};
    static constexpr float kStartWidth = 0.4f;

    // The controls' commands.
    void ChangeNumberOfLines();
    void ActivateMirrorColoring();
    void SelectColor(const std::string& color);
    void SelectTool(const std::string& toolName) { m_Tools->SelectTool(toolName); }
    void ChangeWidth() { m_Brush.width = m_TrailWidthSlider->Value(); }
    void ChangeSpiralAngle() { WheelManager::rotSpeed = m_SpiralAngleSlider->Value(); }
    void UndoTrail();
    void ResetButton();
    void Zoom();
    void OnBack();
    void On_Game_Complete();
    void GameComplete();
    void AddSticker(const std::string& stickerName) { m_Page->Stickers().AddSticker(stickerName); }
    void DeleteSticker() { m_Page->Stickers().DeleteSticker(); }

    void HideUI() { m_Bars->Hide(); }
    void ShowUI() { m_Bars->Show(); }

    const PageMode m_Mode = PageMode::Selected();
    Event<> m_Replayed;

    Handle<Page> m_Page;
    Handle<LineManager> m_LineManager;
    Handle<Quorlin::Zoom> m_Zoom;
    Handle<WheelManager> wheelRot;
    Handle<ARHandler> m_ARHandler;  ///< Only in the air.
    Handle<SpriteRenderer> m_Outline;
    Handle<Camera> m_ScreenShotCamera;
    Handle<kit::ToolBars> m_Bars;
    Handle<kit::ToolPanels> m_Tools;
    Handle<Slider> m_TrailWidthSlider, m_SpiralAngleSlider;
    Handle<Object> m_TopPanel, m_UndoButton, m_ResetButton, m_ZoomButton, m_TickButton;
    /// Lit while zooming, and while mirrored; none where the page has no such switch.
    Handle<Object> m_ZoomMark, m_MirrorMark;
    /// `m_NumberOfLines` has the children "1" to "8".
    Handle<Object> m_NumOfLinesButton, m_NumberOfLines, m_MirrorSwitchButton, m_StickersButton, m_StickersContentRect;
    Handle<Object> m_MirrorLineGameobject, m_Confetti, m_DrawingRestrictions;

private:
    void Awake() override;
    void Start() override { StartRoutine(SetUp()); }
    void Update() override;
    void OnDestroy() override { Input::SetMultiTouch(false); }

    Routine SetUp();
    Routine LoadTrails();
    Routine SaveTrails();
    Routine AnimateLines();
    /// The file's drawing, read on the file worker; none when there is no usable file.
    Routine Load(std::optional<SceneData>& page) const;
    /// Takes the page and its thumbnail, and has them written. What it returns learns whether they were; nothing is
    /// written, and null returned, for a page that is empty or only partly there.
    std::shared_ptr<std::optional<bool>> WritePage();
    Routine Finish();
    void SetNumberOfLines(int num);
    void SetMirrorMode(bool mirrored);

    const PageFile m_File = PageFile::OfSelectedPage();
    Brush m_Brush{.width = kStartWidth};
    int m_NumOfLines = 1;
    bool m_MouseUp = true;
    /// False while the page is only partly there, during its restore or replay; a save then would lose the rest.
    bool m_PageIsWhole = false;

    void NeedParts(Parts& parts) const override {
        QUORLIN_NEED(parts, m_Page, m_LineManager, m_Zoom, wheelRot, m_Outline, m_ScreenShotCamera, m_Bars, m_Tools,
                     m_TrailWidthSlider, m_SpiralAngleSlider, m_TopPanel, m_UndoButton, m_ResetButton, m_ZoomButton,
                     m_TickButton, m_NumOfLinesButton, m_NumberOfLines, m_MirrorSwitchButton, m_StickersButton,
                     m_StickersContentRect, m_MirrorLineGameobject, m_Confetti, m_DrawingRestrictions);
    }
};

}  // namespace Quorlin

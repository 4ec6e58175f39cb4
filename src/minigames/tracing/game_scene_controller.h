#pragma once

#include "drawing/stickers.h"
#include "engine/tween/tween.h"
#include "frame/kit/tool_bars.h"
#include "minigames/tracing/delete_sticker.h"
#include "minigames/tracing/draw_trail.h"

namespace Quorlin {

/// The tracing scene's controller: zoom mode, stickers, its own gallery capture, and the ways out, all of which save.
class GameSceneController : public Component {
public:
    static constexpr float kCameraSize = 3.2f;
    static constexpr float kTopPanelY = -200;
    static constexpr int m_maxStickers = DeleteSticker::kSlots;

    GameSceneController(DrawTrail& pen, Object& traceImage, Object& stickerHolder, Zoom& zoom, AudioSource& click,
                        AudioSource& shutter)
        : m_Pen(pen),
          m_Zoom(zoom),
          buttonSound(click),
          m_ShutterSound(shutter),
          m_TraceImage(traceImage),
          m_StickerHolder(stickerHolder) {}

    // The controls' commands.
    void ShowTool(const std::string& toolName) { m_Tools->Show(toolName); }
    void ChangeColorCall(const std::string& prefabName);
    /// Shows the picture of the pressed colour button as the chosen colour.
    void Update_Color();
    void addSticker(const std::string& stickerName);
    /// "Zoom", "Save", "Back", "Permission Close" or "Max Stickers".
    void GameSwitch(std::string_view name);
    void allowPermission();
    void PressTrash();
    void Restart();
    /// Both bring the camera home and save; the first leaves five seconds later, the second at once.
    void AfterComplete() { StartRoutine(Finish(true)); }
    void ClickedOnBack() { StartRoutine(Finish(false)); }

    Handle<DrawTrail> m_Pen;
    Handle<DeleteSticker> m_Trash;
    Handle<Zoom> m_Zoom;
    Handle<kit::ToolPanels> m_Tools;
    Handle<AudioSource> buttonSound, m_ShutterSound;
    Handle<Object> m_TraceImage, m_StickerHolder, m_ZoomButton, Permission_Panel, maxStickers_Panel, TopPanel,
        LowerPanel, Frame;
    Handle<Graphic> Flash;
    Handle<Image> m_Current_Color;
    float lowerPanel_Y = 0;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { Input::SetMultiTouch(false); }

    void SetZoom(bool on);
    void ShowPicture(bool shown);
    void MoveBars(float topY, float lowerY);
    Job BringCameraHome(float seconds, Ease ease);
    void PlaceSticker(const StickerData& record);
    void SaveTrails() const;
    void GoBack();
    void ResetGame();
    Routine Finish(bool backLater);
    Routine Capture();

    Template m_StickerPrefab = StickerHandler::MakeTemplate(0.08f, 0.7f);
    bool zoomOn = false;
    bool m_Capturing = false;
    bool m_Leaving = false;

    void NeedParts(Parts& parts) const override {
        QUORLIN_NEED(parts, m_Trash, m_Tools, m_ZoomButton, Permission_Panel, maxStickers_Panel, TopPanel, LowerPanel,
                     Frame, Flash, m_Current_Color);
    }
};

}  // namespace Quorlin

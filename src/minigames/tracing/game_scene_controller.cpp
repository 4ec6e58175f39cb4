/*
 * Runs the tracing scene from restoring the saved picture to leaving. Start rebuilds trails and
 * stickers from the file, the controls then call in through GameSwitch and the other commands, and
 * Capture and Finish run as routines over several frames. m_Leaving is shared by the ways out:
 * whichever sets it first wins, and later ones do nothing. m_Capturing keeps zooming and a second
 * save out while a capture is under way.
 */
#include "minigames/tracing/game_scene_controller.h"

#include "ads/ad_facade.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "frame/app_data.h"
#include "frame/gallery_snapshot.h"
#include "frame/scene_transition_manager.h"
#include "platform/permissions.h"

namespace Quorlin {

void GameSceneController::Start() {
    Application::Get().m_Quitting.Subscribe(*this, [this] {
        // GoBack has already saved by the time m_Leaving is set, and after ResetGame a save here
        // would bring back the picture just deleted.
        if (!m_Leaving) SaveTrails();
    });
    Input::SetMultiTouch(true);
    SetZoom(false);
    MoveBars(kTopPanelY, lowerPanel_Y);

    // All in one frame, so that no back key can save a half-restored picture.
    const TrailsData saved = TrailsData::Load(m_Pen->trailPrefabData);
    // Restoring in saved order gives the trails the same stacking and lets undo take the latest
    // one first, as before.
    for (const TrailData& trail : saved.trailData) m_Pen->Restore(trail);
    for (const StickerData& sticker : saved.stickerData) PlaceSticker(sticker);
    SceneTransitionManager::Instance->RevealScene();
}

void GameSceneController::Update() {
    if (Input::BackPressed()) GameSwitch("Back");
}

void GameSceneController::GameSwitch(std::string_view name) {
    buttonSound->Play();
    if (name == "Zoom" && !m_Capturing) SetZoom(!zoomOn);
    if (name == "Permission Close") Permission_Panel->SetActive(false);
    if (name == "Max Stickers") maxStickers_Panel->SetActive(false);
    if (name == "Back") GoBack();
    if (name != "Save" || m_Capturing) return;
    if (Permissions::Get().Check(Permissions::kWriteImages) == Permissions::Status::Granted) {
        StartRoutine(Capture());
    } else {
        Permission_Panel->SetActive(true);
    }
}

void GameSceneController::allowPermission() {
    // The answer is not used: the user presses Save again, and GameSwitch checks the permission
    // afresh.
    Permissions::Get().Request(Permissions::kWriteImages, *this, [](Permissions::Answer) {});
    Permission_Panel->SetActive(false);
}

void GameSceneController::SetZoom(bool on) {
    constexpr Color disabledColor = Color::Hex(0x6d6d6d);
    zoomOn = on;
    // Over black, that grey and this much opacity look the same.
    kit::SetAlpha(*m_ZoomButton, on ? 1 : disabledColor.r);
    m_Zoom->SetEnabled(on);
    ShowPicture(!on);
}

void GameSceneController::ShowPicture(bool shown) {
    m_TraceImage->SetActive(shown);
    // Switching the pen's object off also ends a stroke in progress, through DrawTrail::OnDisable.
    m_Pen->Owner().SetActive(shown);
}

void GameSceneController::ChangeColorCall(const std::string& prefabName) {
    // The pen's object is inactive while zooming, so choosing a colour has to leave zoom mode
    // before anything can be drawn.
    if (zoomOn) SetZoom(false);
    m_Pen->changeColor(prefabName);
}

void GameSceneController::Update_Color() {
    const Image* swatch = EventSystem::Selected() ? EventSystem::Selected()->GetInChildren<Image>() : nullptr;
    // With nothing selected, or no image in the selection, the old swatch stays.
    if (swatch) m_Current_Color->m_Sprite = swatch->m_Sprite;
}

void GameSceneController::addSticker(const std::string& stickerName) {
    buttonSound->Play();
    if (m_StickerHolder->ChildCount() < m_maxStickers) PlaceSticker({stickerName, {0, 0, -2}, Vec3(0.2f)});
    // Counted again after placing: the sixth sticker is added and brings up the notice at once,
    // while a seventh press adds nothing and shows it again.
    if (m_StickerHolder->ChildCount() >= m_maxStickers) maxStickers_Panel->SetActive(true);
}

void GameSceneController::PlaceSticker(const StickerData& record) {
    m_Trash->AddPrefab(StickerHandler::Place(m_StickerPrefab, *m_StickerHolder, record));
}

void GameSceneController::PressTrash() {
    m_Trash->DeleteNewest();
    buttonSound->Play();
}

void GameSceneController::MoveBars(float topY, float lowerY) {
    constexpr float kSeconds = 0.5f;
    tween::AnchoredMoveY(*this, *TopPanel, topY, kSeconds);
    tween::AnchoredMoveY(*this, *LowerPanel, lowerY, kSeconds);
}

Job GameSceneController::BringCameraHome(float seconds, Ease ease) {
    tween::Move(*this, Camera::Main().Owner(), {0, 0, -10}, seconds).SetEase(ease);
    // Both tweens last equally long, so waiting for this one covers the move as well.
    return tween::Field(*this, Camera::Main(), &Camera::m_OrthographicSize, kCameraSize, seconds).SetEase(ease);
}

void GameSceneController::SaveTrails() const {
    TrailsData{m_Pen->Records(), StickerHandler::RecordsUnder(*m_StickerHolder)}.Save();
}

void GameSceneController::GoBack() {
    if (std::exchange(m_Leaving, true)) return;
    ADSHandler::DESTROY_BANNER_AD();
    SaveTrails();
    const std::string& previous = AppDataHandler::PREVIOUS_SCENE;
    Scenes::Load(previous.empty() ? AppData::CategorySelectionScreen : previous);
}

void GameSceneController::Restart() {
    buttonSound->Play();
    CallLater(*this, 0.5f, [this] { ResetGame(); });
}

void GameSceneController::ResetGame() {
    // If Back was pressed during the half second since Restart, the scene is already leaving and
    // its saved file must stay.
    if (std::exchange(m_Leaving, true)) return;
    Files::Remove(TrailsData::FilePath());
    Scenes::Load(AppData::TracingScene);
}

Routine GameSceneController::Finish(bool backLater) {
    constexpr float kAdmireSeconds = 5;
    co_await EndOfFrame();
    co_await BringCameraHome(0.5f, Ease::Linear);
    // The user may have left while the camera was moving.
    if (m_Leaving) co_return;
    if (backLater) {
        // Saved before the wait as well as in GoBack, so the picture is on disk during those five
        // seconds.
        SaveTrails();
        buttonSound->Play();
        co_await Seconds(kAdmireSeconds);
    }
    GoBack();
}

Routine GameSceneController::Capture() {
    constexpr float kTopPanelAwayY = 450, kLowerPanelAwayY = -350, kFlashSeconds = 0.15f;
    m_Capturing = true;
    SetZoom(false);
    // Must follow SetZoom(false), which shows the picture and the pen again.
    ShowPicture(false);
    BringCameraHome(1, Ease::OutQuad);
    MoveBars(kTopPanelAwayY, kLowerPanelAwayY);
    co_await Seconds(1);

    Frame->SetActive(true);
    const std::string title = GallerySnapshot::MakeTitle();
    co_await EndOfFrame();
    if (GallerySnapshot::SaveImageToGallery(Renderer::CaptureScreen(Screen::Bounds().max), title)) {
        m_ShutterSound->Play();
        tween::Field(*this, *Flash, &Graphic::m_Color, kWhite, kFlashSeconds).OnComplete([this] {
            tween::Field(*this, *Flash, &Graphic::m_Color, kClear, kFlashSeconds);
        });
        // The flash takes 0.15 s to turn white and 0.15 s to clear, so the frame goes only after
        // 0.3 s.
        co_await RealSeconds(2 * kFlashSeconds);
    }
    Frame->SetActive(false);
    MoveBars(kTopPanelY, lowerPanel_Y);
    co_await Seconds(1);
    ShowPicture(true);
    m_Capturing = false;
}

}  // namespace Quorlin

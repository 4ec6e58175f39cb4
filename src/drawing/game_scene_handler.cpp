/*
 * Runs a drawing page from opening to finish. Awake fits the controls to the page's mode, and
 * SetUp loads the outline and the saved strokes before it reveals the scene. Update then starts a
 * stroke group on touch down and moves its heads until m_MouseUp ends it. Leaving, finishing and
 * quitting all save through WritePage, which refuses while m_PageIsWhole is false; finishing goes
 * on to replay the strokes and raises m_Replayed.
 */
#include "drawing/game_scene_handler.h"

#include "ads/ads_handler.h"
#include "common/widgets.h"
#include "engine/core/application.h"
#include "frame/content/addressables_helper.h"
#include "frame/kit/banner.h"
#include "frame/kit/shake.h"
#include "frame/popups.h"
#include "frame/scene_transition_manager.h"

namespace Quorlin {
namespace {

constexpr float kSwitchedOff = 0.5f;
constexpr Color kOutlineColor = kWhite.WithAlpha(0.5f);

}  // namespace

void GameSceneHandler::Awake() {
    Input::SetMultiTouch(true);
    wheelRot->SetEnabled(m_Mode.spins);
    m_SpiralAngleSlider->Owner().SetActive(m_Mode.spins);
    if (m_Mode.spins) {
        m_StickersButton->SetActive(false);
        ChangeSpiralAngle();
    }
    m_Confetti->SetActive(false);
    if (m_ZoomMark) m_ZoomMark->SetActive(false);
    m_Outline->m_Color = kClear;

    m_NumOfLinesButton->SetActive(m_Mode.hasLineCount);
    m_MirrorSwitchButton->SetActive(m_Mode.hasMirrorSwitch);
    m_MirrorLineGameobject->SetActive(m_Mode.isMirrored);
    // The count goes first: SetNumberOfLines switches mirroring off, so in the other order a
    // mirrored page would open without it.
    SetNumberOfLines(m_Mode.startCount);
    SetMirrorMode(m_Mode.isMirrored);

    m_Tools->m_Selected.Subscribe(*this, [this](const std::string& toolName) {
        // With the board full, the strip is dimmed as its tool is selected.
        if (toolName == "Stickers" && m_Page->Stickers().Count() >= StickerBoard::kMaxStickers)
            kit::SetAlpha(*m_StickersContentRect, 0.25f);
    });
    if (m_Mode.isInTheAir) {
        // The range goes first, as the slider was built for 0.15 to 1.2, which does not hold 0.05.
        m_TrailWidthSlider->SetRange(0.01f, 0.2f);
        m_TrailWidthSlider->SetValue(0.05f);
    }
    // Quitting leaves no time for the glide in SaveTrails, so the camera jumps home before the
    // thumbnail is taken.
    Application::Get().m_Quitting.Subscribe(*this, [this] {
        if (!m_Mode.isInTheAir) {
            Camera::Main().Owner().SetPosition(kCameraHome);
            Camera::Main().m_OrthographicSize = kCameraSize;
        }
        WritePage();
    });
}

Routine GameSceneHandler::SetUp() {
    // Kept on purpose, with "inside" below: the log has always carried these lines, though nothing reads them.
    Log::Debug("check{}{}{}", SpritesData::NameOf(AppData::SelectedCategory), m_File.name, AppData::MainCategory);
    if (m_Mode.hasOutline) {
        Log::Debug("inside");
        const auto load = AddressablesHelper::LoadAssetByAddress(
            *this, m_File.name, [this](Sprite outline) { m_Outline->m_Sprite = std::move(outline); }, false);
        // The fade waits for the sprite; until then the outline keeps the clear colour from Awake.
        co_await load.Done();
        tween::Field(*this, *m_Outline, &SpriteRenderer::m_Color, kOutlineColor, 0.5f);
    }
    co_await EndOfFrame();

    using enum kit::BannerAtStart;
    m_DrawingRestrictions->SetActive(kit::MakeRoomForBanner(*m_TopPanel, m_Mode.isInTheAir ? kHide : kShowOrHide));

    if (!m_Mode.isInTheAir) co_await LoadTrails();
    // Set only after the restore, so that quitting halfway through cannot replace the file with
    // half a drawing.
    m_PageIsWhole = true;
    SceneTransitionManager::Instance->RevealScene();
}

Routine GameSceneHandler::LoadTrails() {
    std::optional<SceneData> saved;
    co_await Load(saved);
    if (saved) co_await m_Page->Restore(std::move(*saved));
}

Routine GameSceneHandler::Load(std::optional<SceneData>& page) const {
    // The outer optional tells whether the worker has answered, the inner one whether there was a
    // drawing. The callback holds its own share, so it can still write its answer if this routine
    // has gone.
    auto loaded = std::make_shared<std::optional<std::optional<SceneData>>>();
    m_File.LoadLater([loaded](std::optional<SceneData> file) { *loaded = std::move(file); });
    co_await Until([&loaded] { return loaded->has_value(); });
    page = std::move(**loaded);
}

void GameSceneHandler::Update() {
    if (m_Zoom->IsEnabled() || !EventSystem::Current().IsEnabled() || Input::TouchCount() == 0) return;
    if (EventSystem::IsPointerOver({Layer::UI, Layer::Stickers})) {
        // Sliding onto a control or a sticker ends the stroke, and only a new touch on the page
        // starts another.
        m_MouseUp = true;
        return;
    }

    const Vec3 point = Camera::Main().ScreenToWorld(Input::PointerPosition());
    if (Input::PointerWentDown()) {
        // In the air no group starts here and m_MouseUp stays true, so this method never moves a
        // head; ARHandler draws instead.
        if (!m_Mode.isInTheAir) {
            m_Page->StartGroup({Vec2(point), 0}, m_NumOfLines, m_Brush);
            m_MouseUp = false;
        }
        m_Bars->HideWhileTouched();
    }
    // A second finger ends the stroke for good: when it lifts, the first one does not take the
    // stroke up again.
    if (Input::TouchCount() >= 2) {
        m_MouseUp = true;
    } else if (Input::PointerWentUp()) {
        m_MouseUp = true;
        m_Page->DeleteParticleSystems();
    }
    if (m_MouseUp) return;
    Log::Debug("position: ({}, {}) mousePosition: ({}, {})", point.x, point.y, Input::PointerPosition().x,
               Input::PointerPosition().y);
    m_Page->MoveHeads(point, m_NumOfLines);
}

// Counts round from 1 to kMaxLines: 7 % 8 + 1 = 8, then 8 % 8 + 1 = 1.
void GameSceneHandler::ChangeNumberOfLines() { SetNumberOfLines(m_NumOfLines % kMaxLines + 1); }

void GameSceneHandler::SetNumberOfLines(int num) {
    m_NumOfLines = num;
    for (const auto& digit : m_NumberOfLines->Children()) digit->SetActive(digit->m_Name == std::to_string(num));
    kit::Shake(*this, *m_NumberOfLines);
    SetMirrorMode(false);
}

void GameSceneHandler::ActivateMirrorColoring() { SetMirrorMode(!LineManager::MirrorColoring); }

void GameSceneHandler::SetMirrorMode(bool mirrored) {
    // The flag is static and outlives the page, so Awake has to set it for each page, whichever
    // way the last one left it.
    LineManager::MirrorColoring = mirrored;
    if (m_MirrorMark) m_MirrorMark->SetActive(mirrored);
    // The count button is dimmed but still works: a tap on it changes the count and, through
    // SetNumberOfLines, ends the mirroring.
    kit::SetAlpha(*m_NumOfLinesButton, mirrored ? kSwitchedOff : 1);
}

void GameSceneHandler::SelectColor(const std::string& color) {
    m_Brush.SetColor(color);
    if (m_ARHandler) m_ARHandler->UpdateTrailData(m_Brush);
}

void GameSceneHandler::UndoTrail() {
    m_Page->RemoveNewestGroup();
    kit::Shake(*this, *m_UndoButton);
}

void GameSceneHandler::ResetButton() {
    m_Page->RemoveAllGroups();
    // WritePage skips an empty page, so without this the old file would stay and bring the drawing
    // back.
    m_File.Delete();
    kit::Shake(*this, *m_ResetButton);
}

void GameSceneHandler::Zoom() {
    m_Zoom->SetEnabled(!m_Zoom->IsEnabled());
    // Ends the stroke in hand, or it would go on from its old place once the zoom is off again.
    m_MouseUp = true;
    kit::Shake(*this, *m_ZoomButton);
    if (m_ZoomMark) m_ZoomMark->SetActive(m_Zoom->IsEnabled());
}

void GameSceneHandler::OnBack() {
    // The save takes as long as a scene change, and starts first, so it is always done before the page goes.
    StartRoutine(SaveTrails());
    AskToLeave(*this, m_Mode.backScene, {}, [this] {
        if (m_Mode.isInTheAir) AdsHandler::HideBanner();
    });
}

Routine GameSceneHandler::SaveTrails() {
    constexpr float kCameraSeconds = 0.25f;
    if (!m_Mode.isInTheAir) {
        tween::Move(*this, Camera::Main().Owner(), kCameraHome, kCameraSeconds);
        tween::Field(*this, Camera::Main(), &Camera::m_OrthographicSize, kCameraSize, kCameraSeconds);
    }
    // Longer than the 0.25 seconds of the glide, so the camera is home when WritePage takes the
    // thumbnail.
    co_await Seconds(1);

    const auto written = WritePage();
    if (!written) co_return;
    // Waits for an answer of either kind; a failed save ends the wait too.
    co_await Until([&written] { return written->has_value(); });
    co_await EndOfFrame();
}

std::shared_ptr<std::optional<bool>> GameSceneHandler::WritePage() {
    PageSnapshot page = m_Page->SnapshotToSave();
    if (page.IsEmpty() || !m_PageIsWhole) return nullptr;
    // The outline is fully opaque for the thumbnail only, and goes back to half strength right
    // after.
    m_Outline->m_Color = kWhite;
    Bitmap thumbnail = PageFile::TakeThumbnail(*m_ScreenShotCamera);
    m_Outline->m_Color = kOutlineColor;
    // Only the snapshot and the picture are taken here; turning them into files is left to the worker.
    auto written = std::make_shared<std::optional<bool>>();
    m_File.SaveLater(std::move(page), std::move(thumbnail), [written](bool saved) { *written = saved; });
    return written;
}

void GameSceneHandler::On_Game_Complete() {
    kit::Shake(*this, *m_TickButton).OnComplete([this] {
        // A second tap during the shake finds the finish under way.
        if (EventSystem::Current().IsEnabled()) StartRoutine(Finish());
    });
}

Routine GameSceneHandler::Finish() {
    // Switching the event system off also stops the drawing in both handlers' Update until the
    // replay is over.
    EventSystem::Current().SetEnabled(false);
    m_MouseUp = true;
    // Zoom is a toggle, so it may be called only while the zoom is on.
    if (m_Zoom->IsEnabled()) Zoom();
    HideUI();
    // The save must be over before the replay, which clears m_PageIsWhole and so makes WritePage
    // refuse.
    co_await SaveTrails();
    co_await AnimateLines();
    ShowUI();
    EventSystem::Current().SetEnabled(true);
}

Routine GameSceneHandler::AnimateLines() {
    // What is on screen is what was just saved, and it is still right if that save failed. An empty page was not
    // saved, and brings its earlier drawing back.
    SceneData page = m_Page->Snapshot();
    if (page.IsEmpty()) {
        std::optional<SceneData> saved;
        co_await Load(saved);
        page = std::move(saved).value_or(SceneData());
        // Replay is handed only the lines, so the file's stickers are put back here.
        for (const StickerData& sticker : page.stickerData) m_Page->Stickers().Restore(sticker);
    }
    if (page.IsEmpty()) co_return;

    m_PageIsWhole = false;
    co_await m_Page->Replay(std::move(page.mandalaLinesData));
    m_PageIsWhole = true;
    m_Replayed.Raise();
}

void GameSceneHandler::GameComplete() {
    // The confetti falls each time that it is switched on.
    m_Confetti->SetActive(false);
    // Switched off first, since switching on what is already on would start nothing.
    m_Confetti->SetActive(true);
}

}  // namespace Quorlin

/*
 * Turns a press into a balloon and the balloon into a stamp on the picture. The spawner releases a
 * balloon in the panel's current colour; after a delay its splash handler picks a stamp shape, has
 * the picture's surface press it in, and raises an event. Done stops the balloons, pulses the
 * picture, destroys it and shows the next, back in stamping mode with the first colour. The
 * classes reach each other through static handles that Awake fills, so these must be set before
 * Start and Update use them.
 */
#include "minigames/balloon_splat/round.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "frame/app_data.h"
#include "frame/kit/banner.h"
#include "frame/popups.h"
#include "frame/scene_transition_manager.h"
#include "minigames/balloon_splat/random_from_list_getter.h"

namespace Quorlin {
namespace {

using Game = StampColoring_PopColoringManager;
using Spawner = StampColoring_BalloonSpawnner;
using ColorPanel = GeneralColorPanelManager;

}  // namespace

void StampColoring_PopColoringManager::Awake() {
    if (!Instance) Instance = *this;
}

void StampColoring_PopColoringManager::OnEnable() {
    ColorPanel::OnScrollComplete.Subscribe(*this, [] { Spawner::Instance->RestartSpawn(); });
}

void StampColoring_PopColoringManager::OnDisable() { ColorPanel::OnScrollComplete.Unsubscribe(*this); }

void StampColoring_PopColoringManager::Start() {
    StartRoutine(ShowNewPicture());
    SceneTransitionManager::Instance->RevealScene();
    kit::MakeRoomForBanner(*m_TopPanel);
}

Routine StampColoring_PopColoringManager::ShowNewPicture() {
    constexpr float kPopInSeconds = 0.3f;
    co_await NextFrame();
    const int index = RandomFromListGetter::GetRandomNonRepetitiveNumber(
        usedStampCanvasGoList, static_cast<int>(stampCanvasGOArray.size()), true, lastElementRelaxationForStampCanvas);
    Object& picture = stampCanvasGOArray.at(index).Instantiate(*colorObjectParent);
    currentColorObject = picture;
    stampObjectScript = picture.Get<StampObjectScript>();
    // The size is read as it is zeroed, so the picture starts out invisible and grows to the scale
    // its template gave it.
    const Vec3 fullScale = std::exchange(picture.m_Scale, Vec3(0));
    tween::Scale(*this, picture, fullScale, kPopInSeconds).OnComplete([this] { canClick = true; });
}

void StampColoring_PopColoringManager::OnClick_DoneButton() {
    // Cleared by the first press and set again once the next picture has popped in. A second press
    // therefore cannot end a picture twice, and the pulse starts from the full size.
    if (std::exchange(canClick, false)) StartRoutine(EndPicture());
}

Routine StampColoring_PopColoringManager::EndPicture() {
    // The pulse takes half a second each way, about one in all, so it is over before the picture
    // is destroyed.
    constexpr float kAdmireSeconds = 2;
    co_await NextFrame();
    Spawner::Instance->SetCanSpawn(false);
    Spawner::Instance->DestroyAllBalloons();
    StartRoutine(PulsePicture());

    co_await Seconds(kAdmireSeconds);
    currentColorObject->Destroy();
    StartRoutine(ShowNewPicture());
    EnableStampColoring();
    ColorPanel::Instance->ShowAllColorsAndSetToFirst();
}

Routine StampColoring_PopColoringManager::PulsePicture() {
    constexpr float kSeconds = 0.5f;
    co_await NextFrame();
    // Read before the first tween, so that the second returns to exactly this size: with a swell
    // of 1.06, a scale of 1 grows to 1.06 and comes back to 1.
    const float scale = currentColorObject->m_Scale.x;
    // No overshoot on the way out, which would carry the picture past the edges.
    tween::Scale(*this, *currentColorObject, scale * pulseSwell, kSeconds).SetEase(Ease::OutQuad);
    co_await Seconds(kSeconds);
    tween::Scale(*this, *currentColorObject, scale, kSeconds).SetEase(Ease::OutBack);
}

void StampColoring_PopColoringManager::OnClick_EraserButton() {
    Log::Debug("Enable Eraser");
    ColorPanel::Instance->EnableEraserSound(true);
    Spawner::Instance->SetCanSpawn(false);
    if (!stampObjectScript) return;
    stampObjectScript->EnableEraserMethod();
    stampObjectScript->SetBrushTexture(eraserSprite);
}

void StampColoring_PopColoringManager::EnableStampColoring() {
    Log::Debug("Disable Eraser");
    ColorPanel::Instance->EnableEraserSound(false);
    Spawner::Instance->SetCanSpawn(true);
    if (stampObjectScript) stampObjectScript->EnableBrushMethod();
}

void StampColoring_PopColoringManager::Deleteallcolor() {
    if (stampObjectScript) stampObjectScript->tapColoringScript->Claercanvas();
}

void StampColoring_PopColoringManager::GoBack() { AskToLeave(*this, AppData::CategorySelectionScreen); }

void StampColoring_PopColoringManager::SelectColor() {
    if (const Object* button = EventSystem::Selected()) m_Colors->Mark(button->m_Name);
}

void StampColoring_PopColoringManager::SetRandomStampSprite() {
    if (stampObjectScript) stampObjectScript->SetBrushTexture(Random::Pick(stamp_Sprites));
}

void StampColoring_BalloonSpawnner::Awake() {
    if (!Instance) Instance = *this;
}

void StampColoring_BalloonSpawnner::Start() { currentSelectedColor = ColorPanel::Instance->currentButtonColor; }

void StampColoring_BalloonSpawnner::Update() {
    constexpr Vec2 kAboveTheFinger{0, 0.2f};
    if (!Input::PointerWentDown() || !EventSystem::Raycast(Input::PointerPosition()).empty()) return;
    currentSelectedColor = ColorPanel::Instance->currentButtonColor;
    if (!canSpawn) return;

    const Vec2 finger = Camera::Main().ScreenToWorld(Input::PointerPosition());
    Object& balloon = balloonPrefab.Instantiate({finger + kAboveTheFinger, 0}, balloonParent.Get());
    // The balloon starts enlarged and shrinks to its own size: with the default multiplier, a
    // scale of 1 begins at 1.35.
    const Vec3 scale = std::exchange(balloon.m_Scale, balloon.m_Scale * balloonUpScaleEffectMultiplier);
    tween::Scale(balloon, balloon, scale, balloonDestroyTime);
    // The splash handler reads this colour once, in its Start, so it must be set before that runs.
    // A later choice of colour leaves this balloon as it is.
    balloon.Get<StampColoringBalloonScript>()->SetBalloonColor(currentSelectedColor);
    balloon.Get<BalloonDataSetter>()->SetBalloonPopEffectColor(currentSelectedColor);
    CallLater(balloon, balloonDestroyTime, [&balloon] { balloon.Destroy(); });
}

void StampColoring_BalloonSpawnner::DestroyAllBalloons() const {
    for (const auto& child : balloonParent->Children()) {
        if (auto* balloon = child->Get<BalloonTapHandler>()) balloon->PlayPopEffect();
    }
}

void StampColoring_BalloonSplashHandler::Start() {
    StartRoutine(Splash(Owner().Get<StampColoringBalloonScript>()->GetBalloonColor()));
}

Routine StampColoring_BalloonSplashHandler::Splash(Color balloonEffectColor) {
    co_await Seconds(time);
    // A new shape for each splash also replaces the eraser's, which EnableStampColoring leaves on
    // the brush.
    Game::Instance->SetRandomStampSprite();
    if (const auto& picture = Game::Instance->stampObjectScript) {
        // The surface runs the stamp, so it outlives the balloon and ends with the picture.
        TapColoring& surface = *picture->tapColoringScript;
        // The local position can stand for a world position because balloonParent sits unscaled at
        // the origin.
        surface.StartRoutine(
            surface.XDSplashMethod(Camera::Main().WorldToScreen(Owner().LocalPosition()), balloonEffectColor));
    }
    // Raised without a picture too, so the balloon pops either way.
    m_Splashed.Raise();
}

void GeneralColorPanelManager::Awake() {
    if (!Instance) Instance = *this;
    // The scene has to set the first colour before this runs, or each reset would go back to
    // white.
    startColor = currentButtonColor;
}

void GeneralColorPanelManager::ShowAllColorsAndSetToFirst() {
    currentButtonColor = startColor;
    OnScrollComplete.Raise();
}

void GeneralColorPanelManager::EnableEraserSound(bool enable) {
    isEraserEnabled = enable;
    // Once the flag is down, Update returns early and would miss the release, so a running sound
    // is stopped here.
    if (!enable) buttonAudioSource->Stop();
}

void GeneralColorPanelManager::Update() {
    if (!isEraserEnabled) return;
    if (Input::PointerWentDown() && !EventSystem::IsPointerOver({Layer::UI})) buttonAudioSource->Play();
    if (Input::PointerWentUp()) buttonAudioSource->Stop();
}

void ColorButtonScript::OnClick_ColorButton() const {
    ColorPanel::Instance->currentButtonColor = buttonColor;
    Game::Instance->SelectColor();
}

}  // namespace Quorlin

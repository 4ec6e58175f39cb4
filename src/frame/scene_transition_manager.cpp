/*
 * Changes scene behind a fading overlay. `GoToScene` notes the move and starts `LoadScene`, which
 * darkens the screen, waits for the file worker and loads. `RevealScene` then asks for an ad if
 * the move wanted one, and fades the overlay out. `m_LoadsToCome` counts the changes that are
 * still waiting to load.
 */
#include "frame/scene_transition_manager.h"

#include "ads/ads_handler.h"
#include "ads/native_ads.h"
#include "common/singleton_component.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/storage/file_worker.h"
#include "engine/tween/tween.h"
#include "frame/app_data.h"

namespace Quorlin {

void SceneTransitionManager::Awake() { KeepFirstCopy(Instance, *this); }

void SceneTransitionManager::Start() {
    if (Instance.Get() != this) return;
    HideNativeAd(false);
    // With a load still to come, the overlay stays up for that change.
    if (m_LoadsToCome == 0) RevealScene();
}

void SceneTransitionManager::GoToScene(const std::string& sceneName, bool showInterstialAd) {
    Log::Debug("Previous scene {}", previousScene);
    previousScene = std::exchange(currentScene, sceneName);
    // True only for a first move that goes straight to the home screen. On a later return,
    // `previousScene` holds the scene just left.
    isHomeScreen = sceneName == AppData::Homescreen && previousScene.empty();
    m_ShowInterstialAd = showInterstialAd;
    m_PlayProgressAnimation = true;
    StartRoutine(LoadScene(sceneName));
}

Routine SceneTransitionManager::LoadScene(std::string sceneName) {
    m_UpperPanel->m_Scale = Vec3(1);
    tween::Field(*this, *m_UpperImage, &Graphic::m_Color, kBlack, kFadeSeconds).OnComplete([this] {
        ShowLoadingScreen();
    });
    // Raised before the first wait, so that `IsIdle` and `Start` can tell that a change is
    // pending.
    ++m_LoadsToCome;
    // Longer than the fade of 0.5 seconds, so the screen is covered before the scene changes.
    co_await RealSeconds(1);
    // The next screen may show what is still being saved, such as a page's thumbnail.
    co_await Until([] { return !FileWorker::IsBusy(); });
    --m_LoadsToCome;
    Scenes::Load(sceneName);
    // No new scene will come to call `RevealScene`, so the overlay is taken away here.
    if (!Scenes::Exists(sceneName)) HideLoadingScreen();
}

void SceneTransitionManager::ShowLoadingScreen() {
    if (!isHomeScreen) {
        // A cycle left from an earlier change would add dots alongside the new one.
        m_LabelCycle.Stop();
        m_LabelCycle = CallRepeatedly(*this, 0.5f, 1, [this] { ChangeLoadingText(); });
        m_CirclesPanel->SetActive(true);
    }
    if (m_ShowInterstialAd) HideNativeAd(false);
}

void SceneTransitionManager::ChangeLoadingText() {
    std::string& text = m_LoadingText->m_Text;
    // Four calls add a dot each, and the fifth goes back to the bare word.
    text = text == "Loading . . . ." ? "Loading" : text + " .";
}

Routine SceneTransitionManager::StartRevealingScene() {
    if (m_ShowInterstialAd) {
        if (AdsHandler::Instance && AdsHandler::Instance->ShowInterstitialAd()) HideNativeAd(false);
        co_await RealSeconds(1);
        m_ShowInterstialAd = false;
    }
    HideLoadingScreen();
}

void SceneTransitionManager::HideLoadingScreen() {
    m_CirclesPanel->SetActive(false);
    m_LabelCycle.Stop();
    m_PlayProgressAnimation = false;
    tween::Field(*this, *m_UpperImage, &Graphic::m_Color, kClear, kFadeSeconds).OnComplete([this] {
        // Only after the fade, since at scale 0 the overlay is gone and `IsIdle` can be true.
        m_UpperPanel->m_Scale = Vec3(0);
    });
}

void SceneTransitionManager::HideNativeAd(bool refresh) {
    using namespace AdMob;
    m_NativeAd->SetActive(false);
    if (refresh && AdHandler::Instance) AdHandler::Instance->RefreshNativeAd(NativeAdType::TransitionScreen);
}

void SceneTransitionManager::Update() {
    if (!m_PlayProgressAnimation) return;
    Image& tile = *m_ProgressTileRawImage;
    const Vec2 corner = tile.m_UvRect.value_or(Rect{{0, 0}, {1, 1}}).min - Vec2{m_ScrollSpeed * Time::Delta(), 0};
    // The size is measured in sprites, so the tile repeats instead of stretching: a rect 480 wide
    // with a sprite 120 wide gives a width of 4.
    tile.m_UvRect = Rect{corner, corner + tile.Owner().LocalRect().Extent() / tile.m_Sprite->PixelSize()};
}

}  // namespace Quorlin

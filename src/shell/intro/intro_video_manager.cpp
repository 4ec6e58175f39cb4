/*
 * Plays the intro and leaves for the home screen when the video ends, fails or is skipped. These
 * ways out meet in ShowHomescreen, where BeginLeaving lets the first one through. The skip button
 * starts hidden, and a routine begun in Start brings it up later.
 */
#include "shell/intro/intro_video_manager.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "frame/app_data.h"
#include "frame/scene_transition_manager.h"
#include "shell/menu_actions.h"

namespace Quorlin {

void IntroVideoManager::Awake() {
    m_SkipButton->SetActive(false);
    m_IntroVideo->Play();
}

void IntroVideoManager::Start() {
    constexpr int kFrameRate = 300;
    m_IntroVideo->m_Ended.Subscribe(*this, &IntroVideoManager::ShowHomescreen);
    m_IntroVideo->m_Failed.Subscribe(*this, &IntroVideoManager::ShowHomescreen);

    Application& application = Application::Get();
    application.m_LoadingPriority = Application::LoadingPriority::High;
    application.m_TargetFrameRate = kFrameRate;
    application.m_NeverSleep = true;
    Input::SetMultiTouch(false);
    StartRoutine(OfferSkip());
}

void IntroVideoManager::OnDisable() {
    // The handle may be empty by now, and then there is nothing to unsubscribe from.
    if (!m_IntroVideo) return;
    m_IntroVideo->m_Ended.Unsubscribe(*this);
    m_IntroVideo->m_Failed.Unsubscribe(*this);
}

Routine IntroVideoManager::OfferSkip() {
    constexpr float kSecondsBeforeSkip = 5;
    co_await Until([this] { return m_IntroVideo->IsPrepared(); });
    // The five seconds run from when the video is prepared, so slow loading does not use them up.
    CallLater(*this, kSecondsBeforeSkip, [this] { ShowSkipButton(); });
}

void IntroVideoManager::ShowHomescreen() {
    if (BeginLeaving()) SceneTransitionManager::Instance->GoToScene(AppData::Homescreen, false);
}

}  // namespace Quorlin

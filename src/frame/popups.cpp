/*
 * Asks the exit question and passes the answer to whoever asked. A request shows the card and
 * stores the asker with its callback; the yes and no buttons lead to `ShouldExit`, which calls
 * back and then closes. `AskToLeave` builds on this for a scene change, with the banner hidden
 * while the question is up.
 */
#include "frame/popups.h"

#include "ads/ads_handler.h"
#include "engine/core/scenes.h"
#include "engine/tween/tween.h"
#include "frame/scene_transition_manager.h"

namespace Quorlin {

void Popups::Awake() {
    if (Instance) return Destroy();
    Instance = *this;
    Owner().KeepAcrossScenes();
    // A question must not outlast the screen that asked it.
    Scenes::Get().m_Unloaded.Subscribe(*this, &Popups::Close);
}

void Popups::Start() {
    if (Instance.Get() != this) return;
    m_GameExitPopup->SetActive(false);
    HideAppExitPopup();
    // A question asked before this runs has set the flag and stays open.
    if (!m_PopupActive) Close();
}

void Popups::ShowExitPopup(PopupType, const Trackable& owner, std::function<void(bool)> callback) {
    Owner().SetActive(true);
    m_PopupActive = true;
    tween::Scale(*this, *m_ExitPopup, 1, 0.5f).SetEase(Ease::OutBack);
    m_Asker = owner;
    m_Callback = std::move(callback);
}

void Popups::ShouldExit(bool exit) {
    // A copy, since the callback may ask again.
    if (const auto callback = m_Callback; callback && m_Asker) callback(exit);
    Close();
}

void Popups::Close() {
    // The opening tween has to stop first, or it would go on scaling the card up after the scale
    // is set to 0.
    Tween::StopAll(*m_ExitPopup);
    m_ExitPopup->m_Scale = Vec3(0);
    Owner().SetActive(false);
    m_PopupActive = false;
}

void AskToLeave(const Trackable& owner, std::string scene, std::function<void()> beforeLeaving,
                std::function<void()> onStay) {
    AdsHandler::HideBanner();
    const auto answer = [scene = std::move(scene), beforeLeaving = std::move(beforeLeaving),
                         onStay = std::move(onStay)](bool leave) {
        if (leave) {
            if (beforeLeaving) beforeLeaving();
            SceneTransitionManager::Instance->GoToScene(scene, true);
        } else {
            AdsHandler::ShowBanner();
            if (onStay) onStay();
        }
    };
    Popups::Instance->ShowExitPopup(PopupType::GameExit, owner, answer);
}

}  // namespace Quorlin

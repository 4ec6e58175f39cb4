/*
 * Keeps the camera at the device's pose and turns the pointer into a trail in the air. Awake
 * begins the session whose pose Update reads each frame. While the event system is off, Update
 * stops once the camera is moved; otherwise it opens the warning if that is due, and goes on to
 * draw unless the pointer is over UI or a sticker.
 */
#include "drawing/ar_handler.h"

#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "frame/app_data.h"
#include "platform/ar_session.h"
#include "platform/permissions.h"

namespace Quorlin {
namespace {

constexpr float kPopupSeconds = 0.25f;

}  // namespace

void ARHandler::Awake() {
    m_ARWarningPanel->SetActive(false);
    ArSession::Get().Begin();
}

void ARHandler::UpdateTrailData(const Brush& brush) {
    m_Brush.color = brush.color;
    m_Brush.values = brush.values;
    m_Brush.intensity = brush.intensity;
}

void ARHandler::Update() {
    const ArSession::Pose pose = ArSession::Get().DevicePose();
    arCamera->Owner().SetPosition(pose.position);
    arCamera->Owner().SetWorldRotation(pose.rotation);
    if (!EventSystem::Current().IsEnabled()) return;

    const bool mayFilm = Permissions::Get().Check(Permissions::kCamera) == Permissions::Status::Granted;
    // The exchange stands last so that the flag is spent only when the other two conditions hold;
    // a permission granted later still brings the warning up, once.
    if (AppData::SelectedCategory == SpritesData::Category::AR && mayFilm &&
        !std::exchange(m_shownARWarningPanel, true))
        ShowARWarningPopup();
    if (EventSystem::IsPointerOver({Layer::UI, Layer::Stickers})) return;

    const Vec3 point = arCamera->ScreenToWorld(Input::PointerPosition(), distanceFromCamera);
    if (Input::PointerWentDown() && !m_CurrLine) {
        CreateLine(point);
    } else if (Input::PointerHeld()) {
        if (m_CurrLine) m_CurrLine->SetPosition(point);
    } else if (Input::PointerWentUp()) {
        m_CurrLine = nullptr;
    }
}

void ARHandler::CreateLine(Vec3 point) { m_CurrLine = m_Page->StartLine(point, m_Brush, m_SortingOrder++); }

void ARHandler::ShowARWarningPopup() {
    Log::Debug("CHK WARNING POPUP!!!!!!!!!!!");
    m_ARWarningPanel->SetActive(true);
    tween::Scale(*this, *m_ARWarningPopup, 1, kPopupSeconds).SetEase(Ease::OutBack);
}

void ARHandler::CloseARWarningPopup() {
    // The panel goes off only when the card has shrunk to 0, or the shrinking would not be seen.
    tween::Scale(*this, *m_ARWarningPopup, 0, kPopupSeconds).SetEase(Ease::InBack).OnComplete([this] {
        m_ARWarningPanel->SetActive(false);
    });
}

}  // namespace Quorlin

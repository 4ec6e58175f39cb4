/*
 * Captures the screen without its tools, saves the picture to the gallery and shows a short
 * preview. A tap shakes the button, then `CheckPermission` either starts the capture or opens a
 * panel whose buttons fit the permission's state; a granted request starts the capture too. The
 * `TakeScreenshot` routine puts up a shield and hides the tools, and `m_Capturing` keeps a second
 * capture waiting until the first has finished.
 */
#include "frame/gallery_snapshot.h"

#include <ctime>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/media/audio.h"
#include "engine/render/renderer.h"
#include "frame/kit/shake.h"
#include "platform/gallery.h"
#include "platform/permissions.h"

namespace Quorlin {
namespace {

constexpr float kPreviewFadeSeconds = 0.5f;

}  // namespace

std::string GallerySnapshot::MakeTitle() {
    const Path folder = Application::DataFolder() / "Quorlin/Screenshots";
    Files::CreateFolder(folder);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The numbers are not padded: 14:05:09 gives "Screenshot1459.png".
    return folder / fmt::format("Screenshot{}{}{}.png", local.tm_hour, local.tm_min, local.tm_sec);
}

bool GallerySnapshot::SaveImageToGallery(const Bitmap& picture, const std::string& title) {
    const auto address = Gallery::Get().InsertImage(picture, title, "Description");
    address ? Log::Debug("Picture has been saved at:\n{}", *address)
            : Log::Error("The picture could not be saved to the gallery");
    return address.has_value();
}

void ScreenShotPreviewHandler::ShowPreview(Sprite previewImage) {
    m_ScreenshotPanel->SetActive(true);
    m_PreviewImage->m_Sprite = std::move(previewImage);
    tween::Field(*this, *m_PreviewCanvasGroup, &CanvasGroup::m_Alpha, 1, kPreviewFadeSeconds);
    // Counted from the start of the fade-in, so the preview is gone after 2 + 0.5 = 2.5 seconds,
    // within the 3 that `TakeScreenshot` waits before the tools return.
    CallLater(*this, 2, [this] { HidePreview(); });
}

void ScreenShotPreviewHandler::HidePreview() {
    tween::Field(*this, *m_PreviewCanvasGroup, &CanvasGroup::m_Alpha, 0, kPreviewFadeSeconds).OnComplete([this] {
        // The panel and its sprite are let go only after the fade, or the picture would vanish at
        // once.
        m_ScreenshotPanel->SetActive(false);
        m_PreviewImage->m_Sprite = nullptr;
    });
}

void GallerySnapshot::TakeScreenShot() {
    kit::Shake(*this, *m_SaveButton).OnComplete([this] { CheckPermission(); });
}

void GallerySnapshot::CheckPermission() {
    const auto status = Permissions::Get().Check(Permissions::kWriteImages);
    if (status == Permissions::Status::Granted) {
        StartRoutine(TakeScreenshot());
        return;
    }
    // Allow and Deny show only while the system can still ask. In any other state that is not
    // granted, Close is the one button left.
    m_AllowPermission->SetActive(status == Permissions::Status::ShouldAsk);
    m_DenyPermission->SetActive(status == Permissions::Status::ShouldAsk);
    m_ClosePermission->SetActive(status != Permissions::Status::ShouldAsk);
    m_PermissionPanel->SetActive(true);
}

void GallerySnapshot::AskForPermission() {
    Permissions::Get().Request(Permissions::kWriteImages, *this, [this](Permissions::Answer answer) {
        // Indexed by the answer's value, so the order has to follow `Permissions::Answer`.
        constexpr std::array kNames{"PermissionGranted", "PermissionDenied", "DeniedAndDontAskAgain"};
        Log::Debug("{} {}", Permissions::kWriteImages, kNames[static_cast<size_t>(answer)]);
        if (answer != Permissions::Answer::Granted) return;
        ClosePermissionPanel();
        StartRoutine(TakeScreenshot());
    });
    // Runs without waiting for the answer, which arrives in the callback above.
    ClosePermissionPanel();
}

Routine GallerySnapshot::TakeScreenshot() {
    // A second capture takes its turn, or it would show the first one's flash and preview.
    if (m_Capturing) co_await Until([this] { return !m_Capturing; });
    m_Capturing = true;
    m_Shield->SetActive(true);
    m_HideTools();
    co_await Seconds(1);

    const std::string title = MakeTitle();
    Log::Debug("{} {}", Screen::Width(), Screen::Height());
    // Waits until the frame is drawn, so the capture holds a finished picture.
    co_await EndOfFrame();
    Bitmap picture = Renderer::CaptureScreen(Screen::Bounds().max);
    co_await NextFrame();
    m_Shield->SetActive(false);

    // Flash and preview come after the capture, so they cannot appear in the picture. If saving
    // fails, both are skipped along with the wait, and the tools return at once.
    if (SaveImageToGallery(picture, title)) {
        Flash();
        if (m_Preview) m_Preview->ShowPreview(Picture::FromBitmap("Preview", picture.Scaled(picture.Dimensions() / 2)));
        // Locals of a routine live on through a `co_await`, so the full-size bitmap is freed
        // before the wait. The preview has its own half-size copy.
        picture = {};
        co_await RealSeconds(3);
    }
    m_ShowTools();
    m_Capturing = false;
}

void GallerySnapshot::Flash() {
    if (auto* shutter = Owner().Get<AudioSource>()) shutter->Play();
    if (!m_Flash) return;
    // Rises to 75% white in 0.35 seconds and clears in 0.15, half a second in all.
    tween::Field(*this, *m_Flash, &Graphic::m_Color, kWhite.WithAlpha(0.75f), 0.35f).OnComplete([this] {
        tween::Field(*this, *m_Flash, &Graphic::m_Color, kClear, 0.15f);
    });
}

}  // namespace Quorlin

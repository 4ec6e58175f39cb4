#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace Quorlin {

/// Shows a captured picture for a moment.
class ScreenShotPreviewHandler : public Component {
public:
    void ShowPreview(Sprite previewImage);

    Handle<CanvasGroup> m_PreviewCanvasGroup;
    Handle<Image> m_PreviewImage;
    Handle<Object> m_ScreenshotPanel;

private:
    void HidePreview();

    void NeedParts(Parts& parts) const override {
        QUORLIN_NEED(parts, m_PreviewCanvasGroup, m_PreviewImage, m_ScreenshotPanel);
    }
};

/// Saves the screen to the device's gallery: asks for the permission, hides the tools, captures, flashes and previews.
/// `kit::DrawingScreen::AddGallery` builds one with all its parts.
class GallerySnapshot : public Component {
public:
    static constexpr const char* PERMISSION_TEXT = "Acces to photo library \nis required to \nsave images.";

    /// A gallery entry's title: a path in the screenshots folder, which this makes, named after the time of day.
    static std::string MakeTitle();
    /// The outcome is in the log too.
    static bool SaveImageToGallery(const Bitmap& picture, const std::string& title);

    // The commands of the save, allow and deny buttons.
    void TakeScreenShot();
    void AskForPermission();
    void ClosePermissionPanel() { m_PermissionPanel->SetActive(false); }

    Handle<Object> m_SaveButton;
    std::function<void()> m_HideTools;
    std::function<void()> m_ShowTools;
    Handle<Object> m_PermissionPanel;
    Handle<Object> m_AllowPermission;
    Handle<Object> m_DenyPermission;
    /// The way out when there is nothing to ask, in place of the cross.
    Handle<Object> m_ClosePermission;
    /// Takes every touch until the picture is taken, so that no finger can bring the tools back into it.
    Handle<Object> m_Shield;
    /// Both optional.
    Handle<Graphic> m_Flash;
    Handle<ScreenShotPreviewHandler> m_Preview;

private:
    void CheckPermission();
    Routine TakeScreenshot();
    void Flash();

    bool m_Capturing = false;

    void NeedParts(Parts& parts) const override {
        QUORLIN_NEED(parts, m_SaveButton, m_PermissionPanel, m_AllowPermission, m_DenyPermission, m_Shield);
    }
};

}  // namespace Quorlin

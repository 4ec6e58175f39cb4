#pragma once

#include "engine/core/object.h"
#include "engine/storage/settings_file.h"
#include "platform/ar_session.h"
#include "platform/gallery.h"
#include "platform/permissions.h"
#include "platform/toast.h"

namespace Quorlin {

struct DesktopSettings {
    enum class PhotoAccess { Ask, Denied };
    enum class Ar { Ready, Unsupported, NeedsInstall };

    void Read(SettingsFile& file);

    PhotoAccess photoAccess = PhotoAccess::Ask;
    Ar ar = Ar::Ready;
    /// What a pretend notch and system bars cover, in logical pixels.
    Vec2 insetsBottomLeft{0, 0};
    Vec2 insetsTopRight{0, 0};
};

/// PNG files in a folder, named after the last part of their titles.
class DesktopGallery : public Gallery {
public:
    explicit DesktopGallery(Path folder) : m_Folder(std::move(folder)) {}
    std::optional<std::string> InsertImage(const Bitmap& picture, const std::string& title,
                                           const std::string& description) override;

private:
    Path m_Folder;
};

/// The app's own panel has done the asking, so a request is granted, and remembered. The pretend camera needs none.
class DesktopPermissions : public Permissions {
public:
    explicit DesktopPermissions(DesktopSettings::PhotoAccess access) : m_Access(access) {}
    Status Check(std::string_view permission) const override;
    void Request(std::string_view permission, const Trackable& owner, std::function<void(Answer)> onAnswer) override;

private:
    DesktopSettings::PhotoAccess m_Access;
};

class DesktopToast : public Toast {
public:
    void Show(const std::string& message) override;

private:
    Handle<Object> m_Showing;
};

/// A pretend device that circles the spot in front of it.
class DesktopArSession : public ArSession, public Trackable {
public:
    explicit DesktopArSession(DesktopSettings::Ar support) : m_Support(support) {}

    State GetState() const override { return m_State; }
    Job CheckAvailability() override;
    Job Install() override;
    void Begin() override { m_Degrees = {0, 0}; }
    Pose DevicePose() const override;

    /// To the right, and upwards.
    void Orbit(Vec2 degrees);

private:
    DesktopSettings::Ar m_Support;
    State m_State = State::None;
    Vec2 m_Degrees{0, 0};
};

}  // namespace Quorlin

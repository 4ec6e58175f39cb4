#include "platform/desktop/devices.h"

#include "engine/storage/preferences.h"
#include "platform/desktop/system_ui.h"

namespace Quorlin {
namespace {

constexpr const char* kPhotoAccessKey = "PhotoAccess";
constexpr const char* kGranted = "Granted";

}  // namespace

void DesktopSettings::Read(SettingsFile& file) {
    // The names stand in the order of the enum's values, here and for `ar` below.
    file.ReadChoice("device.photo_permission", photoAccess, {"ask", "denied"});
    file.ReadChoice("device.ar", ar, {"ready", "unsupported", "needs-install"});
    constexpr float kLargestInset = 200;
    file.Read("device.insets.left", insetsBottomLeft.x, 0, kLargestInset);
    file.Read("device.insets.bottom", insetsBottomLeft.y, 0, kLargestInset);
    file.Read("device.insets.right", insetsTopRight.x, 0, kLargestInset);
    file.Read("device.insets.top", insetsTopRight.y, 0, kLargestInset);
}

std::optional<std::string> DesktopGallery::InsertImage(const Bitmap& picture, const std::string& title,
                                                       const std::string&) {
    // A title of "trips/a.png" is written as "a.png" directly in m_Folder.
    return Files::WriteNew(m_Folder / Path(title).filename(), picture.EncodePng());
}

Permissions::Status DesktopPermissions::Check(std::string_view permission) const {
    if (permission != kWriteImages) return Status::Granted;
    // Tested before the stored grant, so the setting can deny access even after an earlier run was
    // granted it.
    if (m_Access == DesktopSettings::PhotoAccess::Denied) return Status::Denied;
    return Preferences::GetString(kPhotoAccessKey) == kGranted ? Status::Granted : Status::ShouldAsk;
}

void DesktopPermissions::Request(std::string_view permission, const Trackable& owner,
                                 std::function<void(Answer)> onAnswer) {
    const Status status = Check(permission);
    // Stored before the answer goes out, so a Check made from within onAnswer already says
    // Granted. `status` keeps the value from before, and ShouldAsk is answered as Granted below.
    if (status == Status::ShouldAsk) Preferences::SetString(kPhotoAccessKey, kGranted);
    CallLater(owner, 0,
              std::bind_front(std::move(onAnswer),
                              status == Status::Denied ? Answer::DeniedAndDontAskAgain : Answer::Granted));
}

void DesktopToast::Show(const std::string& message) {
    constexpr float kSeconds = 2;
    // A new message replaces the one on screen instead of lying over it.
    if (m_Showing) m_Showing->Destroy();
    Object& canvas = system_ui::Overlay("Toast", Canvas::kToast, false);
    // Touches pass through to what lies underneath.
    canvas.Add<CanvasGroup>().m_BlocksRaycasts = false;
    Object& sheet = system_ui::Sheet(canvas, "Sheet", Anchors::At(Anchor::kBottom, {0, 260}, {780, 130}));
    system_ui::Text(sheet, "Text", Anchors::Fill(20), message, 40);
    // The timer captures its own canvas and not m_Showing, which may hold a newer toast by the
    // time it fires.
    CallLater(canvas, kSeconds, [&canvas] { canvas.Destroy(); });
    m_Showing = canvas;
}

Job DesktopArSession::CheckAvailability() {
    // Indexed by the value of m_Support, so the order must follow DesktopSettings::Ar: Unsupported
    // is 1 and picks the second entry.
    constexpr std::array kOutcomes{State::Ready, State::Unsupported, State::NeedsInstall};
    m_State = State::CheckingAvailability;
    return CallLater(*this, 0, [this, kOutcomes] { m_State = kOutcomes[static_cast<size_t>(m_Support)]; });
}

Job DesktopArSession::Install() {
    constexpr float kInstallSeconds = 2;
    // In any other state nothing changes, and the job returned is empty.
    if (m_State != State::NeedsInstall) return {};
    m_State = State::Installing;
    return CallLater(*this, kInstallSeconds, [this] {
        // Changed along with the state, so that a later CheckAvailability finds Ready and does not
        // ask for the install again.
        m_Support = DesktopSettings::Ar::Ready;
        m_State = State::Ready;
    });
}

void DesktopArSession::Orbit(Vec2 degrees) {
    constexpr float kMaxPitch = 60;
    m_Degrees += degrees;
    // The stored sum is limited, not just the pose: 50 + 20 becomes 60, and dragging back takes
    // effect at once. Sideways there is no limit.
    m_Degrees.y = std::clamp(m_Degrees.y, -kMaxPitch, kMaxPitch);
}

ArSession::Pose DesktopArSession::DevicePose() const {
    constexpr Vec3 kToSpot{0, 0, 0.4f};
    const Quat rotation = Euler({m_Degrees.y, -m_Degrees.x, 0});
    // Position plus rotated offset is always kToSpot, so the device keeps facing the spot from 0.4
    // away. Unrotated it sits at the origin; a quarter turn sideways puts it 0.4 beside the spot.
    return {kToSpot - rotation * kToSpot, rotation};
}

}  // namespace Quorlin

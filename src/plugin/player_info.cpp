/*
 * Records a launch in the preferences and describes the player and the device as a web form.
 * `GetPlayerInfo` makes the shared object on first use, and its constructor reads the stored
 * launches before overwriting them. The identifiers are random texts, made once and then read back
 * from the preferences.
 */
#include "plugin/player_info.h"

#include <random>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/storage/preferences.h"
#include "platform/device_info.h"

namespace Quorlin::VantorPlugin {
namespace {

/// Not from the app's seeded generator: two installations must never share one.
std::string NewGuid() {
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        // The fixed 4 and the choice among 8, 9, a and b mark the text as a random (version 4)
        // UUID. A digit put in for an x is never a y, so the two tests cannot both act on one
        // place.
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return guid;
}

/// The identifier under `key`, which is made when it is first asked for.
std::string StoredGuid(const std::string& key) {
    if (Preferences::GetString(key).empty()) Preferences::SetString(key, NewGuid());
    return Preferences::GetString(key);
}

DateTime StoredTime(const std::string& key, DateTime fallback) {
    // Text that is missing or does not parse gives the fallback.
    return ParseIso8601(Preferences::GetString(key)).value_or(fallback);
}

}  // namespace

// The initialisers run before the body, so the "last" members hold what the previous launch
// stored. With launches on Monday, Tuesday and Wednesday, Wednesday's object has Monday in
// `lastLaunchTime`, while the preference moves on to Tuesday.
PlayerInfo::PlayerInfo(DateTime now, const std::string& appVersion)
    : bundleIdentifier(Application::kIdentifier),
      userID(StoredGuid(pref_userID)),
      firstLaunchTime(StoredTime(pref_firstLaunchTime, now)),
      lastLaunchTime(StoredTime(pref_lastLaunchTime, now)),
      currentLaunchTime(now),
      firstLaunchVersion(Preferences::GetString(pref_firstLaunchVersion, appVersion)),
      lastLaunchVersion(Preferences::GetString(pref_lastLaunchVersion, appVersion)),
      currentLaunchVersion(appVersion) {
    Preferences::SetString(pref_firstLaunchTime, ToIso8601(firstLaunchTime));
    Preferences::SetString(pref_firstLaunchVersion, firstLaunchVersion);
    // The stored current launch becomes the last one, so this must come before the current keys
    // are overwritten below. On a first run both are `now`.
    Preferences::SetString(pref_lastLaunchTime, ToIso8601(StoredTime(pref_currentLaunchTime, now)));
    Preferences::SetString(pref_lastLaunchVersion, Preferences::GetString(pref_currentLaunchVersion, appVersion));
    Preferences::SetString(pref_currentLaunchTime, ToIso8601(now));
    Preferences::SetString(pref_currentLaunchVersion, appVersion);
    Preferences::Get().Flush();
}

std::shared_ptr<PlayerInfo> PlayerInfo::GetPlayerInfo() {
    if (!instance) instance = std::make_shared<PlayerInfo>(UtcNow(), Application::kVersion);
    return instance;
}

// Language, hardware and screen size are read at each call. "deviceUniqueIdentifier" is a stored
// random text, not a hardware number.
WebForm PlayerInfo::GetPlayerData() const {
    const auto hardware = DeviceInfo::Get().DescribeHardware();
    return {{
        {"userID", userID},
        {"bundleIdentifier", bundleIdentifier},
        {"appVersion", currentLaunchVersion},
        {"localization", DeviceInfo::Get().Language()},
        {"deviceModel", hardware.model},
        {"deviceUniqueIdentifier", StoredGuid("deviceUniqueIdentifier")},
        {"operatingSystem", hardware.operatingSystem},
        {"orientation", "Portrait"},
        {"screenWidthInPixels", fmt::format("{:.0f}", Screen::Width())},
        {"screenHeightInPixels", fmt::format("{:.0f}", Screen::Height())},
        {"os", "android"},
    }};
}

}  // namespace Quorlin::VantorPlugin

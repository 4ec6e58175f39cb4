#pragma once

#include "common/date_time.h"
#include "platform/web.h"

namespace Quorlin::VantorPlugin {

/// Keeps the first, the previous and this launch in the preferences. Making one records a launch, so the app uses
/// `GetPlayerInfo`. None of it leaves the device unless a caller posts `GetPlayerData`.
class PlayerInfo {
public:
    static constexpr const char* pref_firstLaunchTime = "firstLaunchTime";
    static constexpr const char* pref_lastLaunchTime = "lastLaunchTime";
    static constexpr const char* pref_currentLaunchTime = "currentLaunchTime";
    static constexpr const char* pref_firstLaunchVersion = "firstLaunchVersion";
    static constexpr const char* pref_lastLaunchVersion = "lastLaunchVersion";
    static constexpr const char* pref_currentLaunchVersion = "currentLaunchVersion";
    static constexpr const char* pref_userID = "userID";

    PlayerInfo(DateTime now, const std::string& appVersion);

    /// The one of this run.
    static std::shared_ptr<PlayerInfo> GetPlayerInfo();
    WebForm GetPlayerData() const;

    std::string bundleIdentifier;
    std::string userID;
    DateTime firstLaunchTime;
    /// These two "last" are as they were stored before this launch moved them on.
    DateTime lastLaunchTime;
    DateTime currentLaunchTime;
    std::string firstLaunchVersion;
    std::string lastLaunchVersion;
    std::string currentLaunchVersion;

private:
    static inline std::shared_ptr<PlayerInfo> instance;
    static inline const ResetEachRun kReset{instance};
};

}  // namespace Quorlin::VantorPlugin

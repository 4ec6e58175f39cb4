#pragma once

#include "common/storage_manager.h"
#include "engine/content/picture.h"
#include "plugin/crosspromo/more_app_data.h"
#include "plugin/crosspromo/more_apps_settings.h"

namespace Quorlin::ScrollableMoreapps {

/// The feed's cache. Unlike the library's store, it stays where it is.
struct StorageManager : FileStore {
    StorageManager() : FileStore(DefaultLocation()) {}
};

/// Keeps the feed of the maker's other apps, and its pictures, in a cache on disk. It checks the feed once a run, in
/// the background. The first copy lasts across scenes; a later one removes its object.
class MoreappsHandler : public Component {
public:
    static constexpr const char* LocalPath = "MoreApps/";
    static constexpr const char* MoreAppVersionPref = "MoreAppsVersion";
    /// The side of every cached picture.
    static constexpr int Dimension = 256;

    explicit MoreappsHandler(MoreAppsSettings settings = {});

    const std::vector<MoreApp>& GetMoreApps() const { return m_MoreApps; }
    /// The version of the last download that was complete.
    static std::string GetCurrentVersion();
    static std::string GetFileName(std::string_view link);
    /// Null when the cache does not have it.
    static Sprite LoadSprite(const std::string& spriteName);

    /// Whether the cache holds a usable feed and all its pictures.
    bool CheckLocalFiles() const;
    /// False for a feed that is malformed or empty, or whose pictures cannot be cached under their names.
    static bool TryParseMoreAppsJson(std::string text, MoreAppData& data);

    static inline Handle<MoreappsHandler> Instance;
    /// True once the list is built and all its pictures are on disk.
    bool CanShowMoreApps = false;
    const MoreAppsSettings m_Settings;

private:
    void Awake() override;
    void Start() override;

    Routine CheckMoreAppsVersion();
    Routine DownloadFiles();
    bool ReadCachedFeed(MoreAppData& data) const;
    /// Builds the list, if the cache is complete.
    bool UseCache();
    void GenerateMoreApps();

    std::string m_VersionLink;
    std::string m_JsonLink;
    std::vector<MoreApp> m_MoreApps;
    std::string m_LatestVersion;
    std::string m_JsonLocaPath;
};

}  // namespace Quorlin::ScrollableMoreapps

namespace Quorlin {
using ScrollableMoreapps::MoreappsHandler;
}

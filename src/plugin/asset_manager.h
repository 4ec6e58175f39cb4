#pragma once

#include <map>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/storage/zip_archive.h"

namespace Quorlin::VantorPlugin {

/// One file of a bundle.
struct Asset : Trackable {
    std::string name;
    std::string bytes;
};

/// Downloads bundles and keeps them in the data folder. A bundle is a zip archive of data; nothing in it is ever run.
/// A scene bundle has an entry "scenes.txt", which names scenes that the app already has, one a line.
class AssetManager : public Trackable {
public:
    explicit AssetManager(std::string baseAddress);

    /// Loads the bundle from the local folder, downloading it first when it is not there. The caller starts it.
    Routine DownloadOrLoadAssetBundle(std::string assetBundleName);
    /// Makes the local folder when it is missing.
    bool IsBundlePresent(const std::string& bundleName) const;

    /// Lasts until its bundle is unloaded or this manager goes; empty when there is no such asset.
    Handle<const Asset> LoadAsset(const std::string& assetName);
    std::optional<std::vector<std::string>> GetAssetNames() const;
    void UnloadAssets();
    /// Loads the first scene of a scene bundle.
    void LoadSceneFromBundle() const;

    /// A bundle's name is added to this as it is.
    const std::string uri;
    const Path localStoragePath;
    /// In percent, every frame of a download.
    Event<int> downloadProgress;

private:
    struct Bundle {
        ZipArchive archive;
        std::map<std::string, Asset> assets;
    };

    Routine Download(std::string name);
    void Open(const Path& file);

    std::unique_ptr<Bundle> assetBundle;
    /// Bundles that a later one replaced; their assets stay usable.
    std::vector<std::unique_ptr<Bundle>> m_Earlier;
};

}  // namespace Quorlin::VantorPlugin

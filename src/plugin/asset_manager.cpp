/*
 * Keeps downloaded bundles as files in a local folder and reads assets out of the one opened last.
 * DownloadOrLoadAssetBundle has to finish first: it fetches the file if it is missing, then opens
 * it as the current bundle. The methods that read assets, names or scenes work on that bundle
 * alone, and give nothing or do nothing while there is none.
 */
#include "plugin/asset_manager.h"

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/core/text.h"
#include "platform/web.h"

namespace Quorlin::VantorPlugin {

AssetManager::AssetManager(std::string baseAddress)
    : uri(std::move(baseAddress)), localStoragePath(Application::DataFolder() / "DownloadedAssetBundles") {}

Routine AssetManager::DownloadOrLoadAssetBundle(std::string assetBundleName) {
    // Checked before the name becomes part of a path, since Download writes to that path and Open
    // may delete what is there.
    if (!Files::StaysInside(assetBundleName)) {
        co_return Log::Error("The bundle name \"{}\" would lead out of its folder", assetBundleName);
    }
    const Path file = localStoragePath / assetBundleName;
    Log::Debug("bundle path {}", file.string());
    if (!Files::Exists(file)) co_await Download(assetBundleName);
    // Download reports no failure to its caller; a file that is still missing is how it shows
    // here.
    if (!IsBundlePresent(assetBundleName)) co_return;

    Open(file);
    co_await NextFrame();
    Log::Debug("assetBundle {}", assetBundleName);
}

Routine AssetManager::Download(std::string name) {
    const auto request = Web::Get().Send(uri + name, std::nullopt);
    while (!request->IsDone()) {
        downloadProgress.Raise(static_cast<int>(request->Progress() * 100));
        co_await NextFrame();
    }
    const WebResponse response = request->TakeResponse();
    // The order matters: the file is written only for a good answer with a body. An empty file
    // would count as present on the next call and keep the bundle from being fetched.
    if (!response.Ok() || response.body.empty() || !Files::Write(localStoragePath / name, response.body)) {
        Log::Info("The bundle {} did not arrive: {}", name, response.error);
    }
}

void AssetManager::Open(const Path& file) {
    // Set aside, not destroyed, so that assets already handed out from it live on. It also leaves
    // `assetBundle` empty, so if the new file does not open, there is no current bundle.
    if (assetBundle) m_Earlier.push_back(std::move(assetBundle));
    if (const auto archive = ZipArchive::Open(file)) {
        assetBundle = std::make_unique<Bundle>(Bundle{*archive, {}});
    } else {
        // It came from the server, so nothing is lost, and the next call downloads it again.
        Log::Error("{} is no bundle", file.string());
        Files::Remove(file);
    }
}

bool AssetManager::IsBundlePresent(const std::string& bundleName) const {
    Files::CreateFolder(localStoragePath);
    return std::ranges::any_of(Files::FilesIn(localStoragePath), [&](const Path& file) {
        Log::Debug("file {}", file.filename().string());
        return file.filename() == bundleName;
    });
}

Handle<const Asset> AssetManager::LoadAsset(const std::string& assetName) {
    if (!assetBundle) return nullptr;
    auto& assets = assetBundle->assets;
    // Each asset is read from the archive once and then kept in the bundle, which owns what the
    // handle points to. A name that the archive lacks leaves no entry behind.
    if (!assets.contains(assetName)) {
        auto bytes = assetBundle->archive.Read(assetName);
        if (!bytes) return nullptr;
        assets[assetName].name = assetName;
        assets[assetName].bytes = std::move(*bytes);
    }
    return assets[assetName];
}

// None means that no bundle is open, which differs from the empty list of an archive without
// entries.
std::optional<std::vector<std::string>> AssetManager::GetAssetNames() const {
    return assetBundle ? std::optional(assetBundle->archive.Names()) : std::nullopt;
}

// Drops the current bundle with its assets, but not the ones in `m_Earlier`.
void AssetManager::UnloadAssets() { assetBundle.reset(); }

void AssetManager::LoadSceneFromBundle() const {
    const auto scenes = assetBundle ? assetBundle->archive.Read("scenes.txt") : std::nullopt;
    if (!scenes) return;
    Log::Debug("isStreamedSceneAssetBundle True");
    // Only the first line of the list is used, and trimming takes off a carriage return at its
    // end.
    Scenes::Load(Trim(Before(*scenes, '\n')));
}

}  // namespace Quorlin::VantorPlugin

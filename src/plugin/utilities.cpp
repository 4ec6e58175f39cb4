/*
 * Fetches data for callers from local files or the network, in routines run on the plugin's host.
 * `LoadFromTiers` tries the data folder, the server and the built-in files in that order, and each
 * step runs only if those before it failed. Results reach the caller through `action`, not as
 * return values.
 */
#include "plugin/utilities.h"

#include "engine/content/catalogue.h"
#include "engine/core/application.h"
#include "engine/storage/limits.h"
#include "platform/network.h"
#include "plugin/plugin_manager.h"

namespace Quorlin::VantorPlugin::Utilities {
namespace {

WebResponse ReadLocal(const Path& file) {
    WebResponse response;
    if (auto bytes = Files::ReadStored(file, Limits::kMaxFeedBytes)) {
        response.result = WebResponse::Result::Success;
        response.body = std::move(*bytes);
    }
    return response;
}

bool AcceptPath(const std::string& path) {
    if (!Files::StaysInside(path)) Log::Error("The path \"{}\" would lead out of its folder", path);
    return Files::StaysInside(path);
}

Routine LoadFromTiers(std::string server, std::string path, std::function<void(const WebResponse*)> action) {
    // Because of this wait, `action` comes no sooner than the next frame, even for a refused path
    // or a file that is at hand.
    co_await NextFrame();
    if (!AcceptPath(path)) co_return action(nullptr);

    WebResponse response = ReadLocal(Application::DataFolder() / path);
    // A copy in the data folder ends the search, so the server is not asked for a newer one.
    if (!response.Ok() && Network::IsReachable()) {
        co_await Fetch(JoinUrl(server, path), response);
        // The saved copy serves the next call. If saving fails, the response is still delivered.
        if (response.Ok()) SaveDataInPersistantStorage(path, response.body);
    }
    if (!response.Ok()) response = ReadLocal(Catalogue::Get().StreamingFolder() / path);
    // The pointer refers to a local of this routine, so `action` must copy whatever it needs for
    // later.
    action(response.Ok() ? &response : nullptr);
}

Routine Probe(std::vector<std::string> urls, std::function<void(bool)> action) {
    WebResponse response;
    // The probes run one after another and stop at the first good response. An empty list gives
    // false.
    for (size_t i = 0; i < urls.size() && !response.Ok(); ++i) co_await Fetch(urls[i], response);
    action(response.Ok());
}

}  // namespace

Job StartCoroutine(Routine routine) { return PluginManager::Instance->StartRoutine(std::move(routine)); }

void GetDataFromCacheOrInternetOrAssets(std::string server, std::string path,
                                        std::function<void(const WebResponse*)> action) {
    StartCoroutine(LoadFromTiers(std::move(server), std::move(path), std::move(action)));
}

// The address is taken by value because the routine may outlive the caller's string while it
// waits.
Routine GET(std::string url, ResponseAction action) {
    WebResponse response;
    co_await Fetch(url, response);
    action(response);
}

void SendGetRequest(std::string url, ResponseAction action) { StartCoroutine(GET(std::move(url), std::move(action))); }

bool SaveDataInPersistantStorage(const std::string& pathInStorage, std::string_view bytes) {
    // A refused path stops the expression before anything is written.
    return AcceptPath(pathInStorage) && Files::Write(Application::DataFolder() / pathInStorage, bytes);
}

void CheckInternetConnection(std::function<void(bool)> action) {
    StartCoroutine(Probe(PluginManager::Instance->Config.probeUrls, std::move(action)));
}

}  // namespace Quorlin::VantorPlugin::Utilities

#pragma once

#include "engine/storage/files.h"
#include "platform/web.h"

/// Network and storage helpers. Their routines run on the plugin's host, which must exist, and end with it; an
/// `action` that uses something shorter-lived holds it by handle.
namespace Quorlin::VantorPlugin::Utilities {

using ResponseAction = std::function<void(const WebResponse&)>;

Job StartCoroutine(Routine routine);

/// Looks for `path` in the data folder, then on the server (keeping what it gets), then among the built-in files.
/// `action` gets null when none has it, and for a path that would lead out of those folders.
void GetDataFromCacheOrInternetOrAssets(std::string server, std::string path,
                                        std::function<void(const WebResponse*)> action);

/// `action` gets the response, good or bad.
Routine GET(std::string url, ResponseAction action);
void SendGetRequest(std::string url, ResponseAction action);

/// Writes a file under the data folder; a failure is logged.
bool SaveDataInPersistantStorage(const std::string& pathInStorage, std::string_view bytes);
inline bool SaveTextInPersistantStorage(const std::string& pathInStorage, std::string_view text) {
    return SaveDataInPersistantStorage(pathInStorage, text);
}

/// True as soon as one of the probe addresses answers.
void CheckInternetConnection(std::function<void(bool)> action);

}  // namespace Quorlin::VantorPlugin::Utilities

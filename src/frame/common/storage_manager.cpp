/*
 * Finds, reads, writes and deletes files that may lie in a writable external folder or in an
 * internal one. Locations are joined to file names as plain text, so they have to end with a
 * slash. `ReadBytesNow` answers at once from the external folder or the catalogue; `ReadOperation`
 * goes on to the internal folder and the web, and hands its text to a callback.
 * `StorageManager::Init` has to run before a manager is built, because the constructor reads the
 * location it sets.
 */
#include "frame/common/storage_manager.h"

#include "engine/content/catalogue.h"
#include "engine/core/application.h"
#include "engine/core/text.h"
#include "engine/storage/limits.h"
#include "engine/storage/preferences.h"
#include "platform/web.h"

namespace Quorlin {

std::string FileStore::DefaultLocation() { return Application::DataFolder() / ResourcesLocation; }

// Creates the parent only. For "a/b/" that is "a/b" itself, but for "a/b" it is just "a".
void FileStore::TouchPath(const std::string& storageLocation) {
    if (const Path path = storageLocation; path.has_parent_path()) Files::CreateFolder(path.parent_path());
}

bool FileStore::IsFileExist(const std::string& path) const {
    return Files::Exists(path) || Files::Exists(InternalLocation + path) || Files::Exists(ExternalLocation + path);
}

std::optional<std::string> FileStore::GetFullPath(const std::string& file) const {
    std::string path = ExternalLocation + file;
    // The external copy wins. Without an internal location `path` stays the external one, which is
    // then also the one logged.
    if (!Files::Exists(path) && !InternalLocation.empty()) path = InternalLocation + file;
    if (Files::Exists(path)) return path;
    Log::Debug("{} Doesn't exist", path);
    return std::nullopt;
}

std::string FileStore::GetNewFileName(const std::string& prepend, const std::string& append) const {
    const std::string key = "lastGeneratedIndex";
    std::string name;
    // The counter moves before each try and is shared by all prefixes. With 4 stored, "img" and
    // ".png" give "img5.png", or "img6.png" if that exists.
    do {
        Preferences::SetInt(key, Preferences::GetInt(key) + 1);
        name = fmt::format("{}{}{}", prepend, Preferences::GetInt(key), append);
    } while (IsFileExist(name));
    Preferences::Get().Flush();
    return name;
}

bool FileStore::IsStorageEmpty() const { return Files::FilesIn(ExternalLocation).size() < 2; }

std::optional<std::string> FileStore::ReadBytesNow(const std::string& file) const {
    // An external file that exists settles the result, whatever the read returns. Otherwise the
    // catalogue is asked without the extension: "a/b.json" becomes "a/b" behind
    // `ResourcesLocation`.
    if (Files::Exists(ExternalLocation + file)) return Files::Read(ExternalLocation + file, Limits::kMaxContentBytes);
    return Catalogue::Get().LoadText(fmt::format("{}{}", ResourcesLocation, Path(file).replace_extension().string()));
}

bool FileStore::Write(const std::string& file, std::string_view bytes) const {
    return Files::Write(ExternalLocation + file, bytes);
}

bool FileStore::Delete(const std::string& filePath) const {
    // The path as given is tried before the one under the external folder, and only the first
    // match is removed. Folders are passed over; they are for `DeleteDirectory`.
    for (const auto& path : {filePath, ExternalLocation + filePath}) {
        if (Files::Exists(path) && !Files::IsFolder(path)) return Files::Remove(path);
    }
    return false;
}

bool FileStore::DeleteDirectory(const std::string& folderPath) const {
    for (const auto& path : {folderPath, ExternalLocation + folderPath}) {
        if (Files::IsFolder(path)) return Files::RemoveFolder(path);
    }
    return false;
}

void FileStore::EraseEverything() const {
    for (const Path& file : Files::FilesIn(ExternalLocation)) Files::Remove(file);
}

inline namespace Library {
inline namespace Extensions {

ReadOperation::ReadOperation(FileStore store, std::string file, std::string defaultData)
    : m_State(std::make_shared<State>(State{std::move(store), std::move(file), std::move(defaultData)})) {}

ReadOperation& ReadOperation::OnComplete(std::function<void(const std::string&)> callback) {
    m_State->callback = std::move(callback);
    return *this;
}

ReadOperation& ReadOperation::Start(Component& component) {
    // The routine shares the state, so it can outlast this object. Set the callback first: a file
    // found locally reaches it without any `co_await`.
    component.StartRoutine(Run(m_State));
    return *this;
}

Routine ReadOperation::Run(std::shared_ptr<State> state) {
    const std::string internal = state->store.InternalLocation + state->file;
    auto found = state->store.ReadBytesNow(state->file);
    if (!found) found = Files::Read(internal, Limits::kMaxContentBytes);

    // A file named by a full URL is fetched as it stands. Any other is fetched only if the
    // internal location is itself a URL.
    const std::string& location = Contains(state->file, "://") ? state->file : internal;
    if (!found && Contains(location, "://")) {
        WebResponse response;
        co_await Fetch(location, response);
        if (response.Ok()) found = std::move(response.body);
    }
    // When every source fails, `data` keeps the default text, and the callback still runs with it.
    if (found) state->data = std::move(*found);
    state->isComplete = true;
    if (state->callback) state->callback(state->data);
}

StorageManager::StorageManager()
    : FileStore(s_Location.value_or(DefaultLocation()), Catalogue::Get().StreamingFolder() / ResourcesLocation) {}

void StorageManager::Init(std::string storageLocation) {
    // The slash makes `TouchPath` create the folder itself and not just its parent.
    if (!storageLocation.ends_with('/')) storageLocation += '/';
    TouchPath(storageLocation);
    s_Location = std::move(storageLocation);
}

}  // namespace Extensions
}  // namespace Library
}  // namespace Quorlin

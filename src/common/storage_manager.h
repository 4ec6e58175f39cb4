#pragma once

#include "engine/core/component.h"
#include "engine/storage/files.h"

namespace Quorlin {

/// Files under a folder of the app's own, with the built-in content to fall back on. A location ends in "/", and
/// `file` is a path under it; the caller vouches for that path.
class FileStore {
public:
    /// The start of the catalogue addresses of the built-in texts.
    static constexpr std::string_view ResourcesLocation = "Storage/";

    /// Without an internal location, only the external one is looked in.
    explicit FileStore(std::string external, std::string internal = "")
        : ExternalLocation(std::move(external)), InternalLocation(std::move(internal)) {}

    /// "Storage/" in the data folder.
    static std::string DefaultLocation();
    /// Makes the folders up to the last "/".
    static void TouchPath(const std::string& storageLocation);

    /// As passed, or under either location.
    bool IsFileExist(const std::string& path) const;
    /// Where the file is; the external location goes first.
    std::optional<std::string> GetFullPath(const std::string& file) const;
    /// `prepend`, a number not handed out before, and `append`: a name that no file has.
    std::string GetNewFileName(const std::string& prepend, const std::string& append) const;
    /// A single file does not count.
    bool IsStorageEmpty() const;

    /// The external file, or else the built-in text of that name without its extension.
    std::optional<std::string> ReadBytesNow(const std::string& file) const;
    std::string ReadNow(const std::string& file, const std::string& defaultData) const {
        return ReadBytesNow(file).value_or(defaultData);
    }
    /// Text or bytes; see `Files::Write`.
    [[nodiscard]] bool Write(const std::string& file, std::string_view bytes) const;

    /// As passed, or under the external location; false when nothing was deleted.
    bool Delete(const std::string& filePath) const;
    bool DeleteDirectory(const std::string& folderPath) const;
    /// Deletes the files that lie directly in the external location. Folders stay.
    void EraseEverything() const;

    std::string ExternalLocation;
    std::string InternalLocation;
};

inline namespace Library {
inline namespace Extensions {

/// A read that may have to go through the web: `StorageManager().Read(file, "").OnComplete(show).Start(*this)`.
/// Copies are the same operation.
class ReadOperation {
public:
    ReadOperation(FileStore store, std::string file, std::string defaultData);

    ReadOperation& OnComplete(std::function<void(const std::string&)> callback);
    ReadOperation& Start(Component& component);

    const std::string& file() const { return m_State->file; }
    /// The default text until something is found.
    const std::string& data() const { return m_State->data; }
    bool isComplete() const { return m_State->isComplete; }

private:
    struct State {
        FileStore store;
        std::string file;
        std::string data;
        bool isComplete = false;
        std::function<void(const std::string&)> callback = nullptr;
    };
    static Routine Run(std::shared_ptr<State> state);

    std::shared_ptr<State> m_State;
};

/// The library's store, which `Init` can move: `StorageManager().ReadNow("notes.txt", "")`.
class StorageManager : public FileStore {
public:
    StorageManager();

    /// Sets the external location for the rest of the run, and makes the folder.
    static void Init(std::string storageLocation);

    ReadOperation Read(std::string file, std::string defaultData) const {
        return {*this, std::move(file), std::move(defaultData)};
    }

private:
    static inline std::optional<std::string> s_Location;
    static inline const ResetEachRun kReset{s_Location};
};

}  // namespace Extensions
}  // namespace Library
}  // namespace Quorlin

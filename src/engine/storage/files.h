#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/limits.h"

namespace Quorlin {

using Path = std::filesystem::path;

/// The one way in which the app touches files. Nothing here throws; a failure is logged and reported.
namespace Files {

bool Exists(const Path& path);
bool IsFolder(const Path& path);
bool CreateFolder(const Path& folder);
/// What lies directly in `folder`, in order of name; nothing when it is missing.
std::vector<Path> FilesIn(const Path& folder);
std::vector<Path> FoldersIn(const Path& folder);

/// What a read found: the bytes, or nothing with a reason when the file is there but is no usable file.
struct ReadResult {
    std::optional<std::string> bytes;
    /// Empty when the file is missing or could not be read for a passing reason.
    std::string damage;
};

/// The file's bytes, read without ever blocking. A file larger than `limit`, or a folder, pipe or device in place of
/// the file, is damaged; a missing file is not.
ReadResult ReadChecked(const Path& file, size_t limit);
/// The file's bytes; none when it is missing, damaged or cannot be read. Leaves a damaged file where it is. Without a
/// limit, one fit for a piece of the app's own content.
std::optional<std::string> Read(const Path& file, size_t limit = Limits::kMaxContentBytes);
/// Like `Read`, for the app's own stored files: a damaged one is set aside.
std::optional<std::string> ReadStored(const Path& file, size_t limit);

/// Replaces the file as a whole or not at all, making its folder when that is missing.
[[nodiscard]] bool Write(const Path& file, std::string_view bytes);

/// Like `Write`, but never replaces, even a name that another process takes at the same moment: a taken name gets a
/// number. Returns the name that was used.
std::optional<Path> WriteNew(const Path& file, std::string_view bytes);

/// Two files that belong together, such as a page and its thumbnail: the first is written, and the second only when
/// the first was. True when both were; otherwise the first is as it was before, and so is the second.
[[nodiscard]] bool WritePair(const Path& first, std::string_view firstBytes, const Path& second,
                             std::string_view secondBytes);

/// True when the file is gone afterwards.
bool Remove(const Path& file);
/// With all that is in it.
bool RemoveFolder(const Path& folder);

/// Moves an unusable file out of the way under a ".damaged" name of its own, which no other process can be taking at
/// the same moment, so that no later save destroys it.
void SetAsideDamaged(const Path& file, std::string_view reason);

/// Whether `name` can only name something directly inside a folder: it is not empty, "." or "..", and holds no
/// separator or control character.
bool IsPlainName(std::string_view name);
/// Whether `path` is plain names joined by "/", and so cannot lead out of the folder that it is added to.
bool StaysInside(std::string_view path);

}  // namespace Files
}  // namespace Quorlin

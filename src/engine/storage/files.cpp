#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Quorlin::Files {
namespace {

/// Damaged files that could not be moved away, and so must not be replaced or deleted either.
std::set<Path> g_Protected;
/// Files are written on the worker of the saves as well.
std::recursive_mutex g_ProtectedMutex;

/// Keeps other processes, and other threads, from writing in a folder at the same time.
class FolderLock {
public:
    explicit FolderLock(const Path& folder) : m_Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (m_Descriptor >= 0) flock(m_Descriptor, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        if (m_Descriptor >= 0) close(m_Descriptor);
    }

    /// Makes a change of names outlast a power cut.
    void Sync() const {
        if (m_Descriptor >= 0) fsync(m_Descriptor);
    }

private:
    int m_Descriptor;
};

/// Writes and flushes the bytes beside `file`, under the folder's lock. The name is the same for a whole folder, so
/// that interrupted saves cannot pile up: what a killed save left is overwritten, and then renamed, by the next write
/// in that folder.
std::optional<Path> WriteTemporary(const Path& file, std::string_view bytes) {
    const Path temporary = file.parent_path() / ".saving.tmp";
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    int error = descriptor < 0 ? errno : 0;
    while (error == 0 && !bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (error == 0 && fsync(descriptor) != 0) error = errno;
    if (descriptor >= 0 && close(descriptor) != 0 && error == 0) error = errno;
    if (error == 0) return temporary;

    Log::Error("Cannot write {}: {}", file.string(), std::strerror(error));
    unlink(temporary.c_str());
    return std::nullopt;
}

bool Commit(const Path& temporary, const Path& file) {
    if (rename(temporary.c_str(), file.c_str()) == 0) return true;
    Log::Error("Cannot write {}: {}", file.string(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
}

/// Gives `from` the name `to` unless `to` is taken, which gives EEXIST; 0 or an error number.
int MoveWithoutReplacing(const Path& from, const Path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // A filesystem without such renames mostly has links, which never replace either.
    if (link(from.c_str(), to.c_str()) == 0) return unlink(from.c_str()), 0;
    if (errno != EPERM && errno != ENOTSUP) return errno;
    // With neither, only the folder's lock keeps the name, against the app's own processes.
    if (Exists(to)) return EEXIST;
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// Moves `from` to `stem` + `ending`, or to the same with the lowest number between them that names no file, at
/// the moment of the move: a name that another process takes meanwhile is never replaced.
std::optional<Path> MoveToFreeName(const Path& from, const std::string& stem, const std::string& ending) {
    constexpr int kMostNumbers = 100'000;
    int error = 0;
    for (int number = 1; number <= kMostNumbers; ++number) {
        const Path name = number == 1 ? stem + ending : fmt::format("{}-{}{}", stem, number, ending);
        error = MoveWithoutReplacing(from, name);
        if (error == 0) return name;
        if (error != EEXIST) break;
    }
    errno = error;
    return std::nullopt;
}

Path FolderOf(const Path& file) { return file.has_parent_path() ? file.parent_path() : "."; }

/// Tries once more to set a protected file aside.
bool MayDestroy(const Path& file) {
    const std::lock_guard lock(g_ProtectedMutex);
    if (g_Protected.erase(file) > 0 && Exists(file)) SetAsideDamaged(file, "it could not be used earlier");
    return !g_Protected.contains(file);
}

std::vector<Path> List(const Path& folder, bool folders) {
    std::vector<Path> paths;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (IsFolder(entry->path()) == folders) paths.push_back(entry->path());
    }
    std::ranges::sort(paths);
    return paths;
}

/// The whole of an open file, when it is a regular file of at most `limit` bytes.
ReadResult ReadOpen(int descriptor, const Path& file, size_t limit) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        Log::Error("Cannot read {}: {}", file.string(), std::strerror(errno));
        return {};
    }
    if (!S_ISREG(status.st_mode)) return {.damage = "it is not a file"};
    if (static_cast<uintmax_t>(status.st_size) > limit) return {.damage = fmt::format("it is over {} bytes", limit)};
    std::string bytes;
    try {
        bytes.resize(status.st_size);
    } catch (const std::bad_alloc&) {
        Log::Error("Cannot read {}: there is not enough memory", file.string());
        return {};
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = read(descriptor, bytes.data() + done, bytes.size() - done);
        if (count == 0) break;  // It shrank while it was read.
        if (count > 0) {
            done += count;
        } else if (errno != EINTR) {
            Log::Error("Cannot read {}: {}", file.string(), std::strerror(errno));
            return {};
        }
    }
    bytes.resize(done);
    return {.bytes = std::move(bytes)};
}

/// The second names under which pairs keep their earlier data: those that a killed save left behind, old enough that
/// no live save can still need them. A link's change time is that of the linking.
void RemoveStaleEarlierNames(const Path& folder) {
    constexpr time_t kStaleSeconds = 600;
    for (const Path& file : List(folder, false)) {
        const std::string name = file.filename().string();
        struct stat status {};
        if (name.starts_with('.') && name.ends_with(".earlier") && lstat(file.c_str(), &status) == 0 &&
            time(nullptr) - status.st_ctime > kStaleSeconds) {
            unlink(file.c_str());
        }
    }
}

}  // namespace

bool Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool CreateFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("Cannot make the folder {}: {}", folder.string(), error.message());
    return !error;
}

bool IsFolder(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

std::vector<Path> FilesIn(const Path& folder) { return List(folder, false); }

std::vector<Path> FoldersIn(const Path& folder) { return List(folder, true); }

ReadResult ReadChecked(const Path& file, size_t limit) {
    // Without blocking, so that a pipe or a device in place of the file cannot stall the app.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno != ENOENT && errno != ENOTDIR) Log::Error("Cannot read {}: {}", file.string(), std::strerror(errno));
        return {};
    }
    ReadResult result = ReadOpen(descriptor, file, limit);
    close(descriptor);
    return result;
}

std::optional<std::string> Read(const Path& file, size_t limit) {
    ReadResult result = ReadChecked(file, limit);
    if (!result.damage.empty()) Log::Error("Cannot read {}: {}", file.string(), result.damage);
    return std::move(result.bytes);
}

std::optional<std::string> ReadStored(const Path& file, size_t limit) {
    ReadResult result = ReadChecked(file, limit);
    if (!result.damage.empty()) SetAsideDamaged(file, result.damage);
    return std::move(result.bytes);
}

bool Write(const Path& file, std::string_view bytes) {
    if (!MayDestroy(file)) return false;
    const Path folder = FolderOf(file);
    if (!CreateFolder(folder)) return false;
    const FolderLock lock(folder);
    const auto temporary = WriteTemporary(file, bytes);
    if (!temporary || !Commit(*temporary, file)) return false;
    lock.Sync();
    return true;
}

std::optional<Path> WriteNew(const Path& file, std::string_view bytes) {
    const Path folder = FolderOf(file);
    if (!CreateFolder(folder)) return std::nullopt;
    const FolderLock lock(folder);
    const auto temporary = WriteTemporary(file, bytes);
    if (!temporary) return std::nullopt;
    auto name = MoveToFreeName(*temporary, Path(file).replace_extension().string(), file.extension().string());
    if (!name) {
        Log::Error("Cannot write {}: {}", file.string(), std::strerror(errno));
        unlink(temporary->c_str());
        return std::nullopt;
    }
    lock.Sync();
    return name;
}

bool WritePair(const Path& first, std::string_view firstBytes, const Path& second, std::string_view secondBytes) {
    // The first file as it was, kept by a second name, which costs no room on a full disk.
    const Path earlier = FolderOf(first) / ("." + first.filename().string() + ".earlier");
    RemoveStaleEarlierNames(FolderOf(first));
    unlink(earlier.c_str());
    const bool existed = Exists(first);
    const bool linked = existed && link(first.c_str(), earlier.c_str()) == 0;
    // A page is the largest of the files that are saved in pairs.
    const auto earlierBytes = existed && !linked ? Read(first, Limits::kMaxPageBytes) : std::nullopt;
    if (existed && !linked && !earlierBytes) return false;

    const bool firstWritten = Write(first, firstBytes);
    const bool written = firstWritten && Write(second, secondBytes);
    if (written || !firstWritten) {
        unlink(earlier.c_str());
        return written;
    }
    // The second could not be written: the first goes back to what it was, so that the two still belong together.
    bool restored = false;
    if (linked) {
        restored = rename(earlier.c_str(), first.c_str()) == 0;
        if (restored) FolderLock(FolderOf(first)).Sync();
    } else {
        restored = existed ? Write(first, *earlierBytes) : Remove(first);
    }
    unlink(earlier.c_str());
    if (restored) {
        Log::Error("{} is kept as it was, since {} could not be written", first.string(), second.filename().string());
    } else {
        Log::Error("{} no longer belongs with {}", first.string(), second.filename().string());
    }
    return false;
}

bool Remove(const Path& file) {
    if (!MayDestroy(file)) return false;
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) Log::Error("Cannot delete {}: {}", file.string(), error.message());
    return !error;
}

bool RemoveFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) Log::Error("Cannot delete the folder {}: {}", folder.string(), error.message());
    return !error;
}

void SetAsideDamaged(const Path& file, std::string_view reason) {
    const FolderLock lock(FolderOf(file));
    if (const auto aside = MoveToFreeName(file, file.string(), ".damaged")) {
        lock.Sync();
        Log::Error("{} is damaged ({}); it is kept as {}", file.string(), reason, aside->filename().string());
    } else {
        Log::Error("{} is damaged ({}) and cannot be set aside: {}", file.string(), reason, std::strerror(errno));
        const std::lock_guard protectedLock(g_ProtectedMutex);
        g_Protected.insert(file);
    }
}

bool IsPlainName(std::string_view name) {
    const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7f; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

bool StaysInside(std::string_view path) { return std::ranges::all_of(Split(path, '/'), IsPlainName); }

}  // namespace Quorlin::Files

#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/bitmap.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace Quorlin {

/// Something that no reader may trust, put where a stored file belongs.
struct HostileFile {
    std::string name;
    std::function<void(const Path&)> place;
};

/// Makes room for the file: its folder exists, and nothing is in its place.
inline void MakeFolderFor(const Path& file) {
    Files::RemoveFolder(file);
    Files::CreateFolder(file.parent_path());
}

/// These bytes as the file.
inline HostileFile HostileText(std::string name, std::string bytes) {
    return {std::move(name), [bytes = std::move(bytes)](const Path& file) {
                MakeFolderFor(file);
                if (!Files::Write(file, bytes)) throw std::runtime_error("cannot write " + file.string());
            }};
}

/// What every kind of stored file must survive: a file of 100 GB (sparse, so it costs no disk), a folder and a named
/// pipe in its place, and, for a text file, the good text followed by more than white space or holding a byte that is
/// not UTF-8 in its first quoted text.
inline std::vector<HostileFile> HostileFiles(const std::string& goodText = "") {
    std::vector<HostileFile> cases{
        {"huge",
         [](const Path& file) {
             MakeFolderFor(file);
             const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
             const bool made = descriptor >= 0 && ftruncate(descriptor, off_t{100} << 30) == 0;
             if (descriptor >= 0) close(descriptor);
             if (!made) throw std::runtime_error("cannot make " + file.string());
         }},
        {"folder",
         [](const Path& file) {
             MakeFolderFor(file);
             Files::CreateFolder(file / "inside");
         }},
        {"pipe",
         [](const Path& file) {
             MakeFolderFor(file);
             if (mkfifo(file.c_str(), 0666) != 0) throw std::runtime_error("cannot make " + file.string());
         }},
    };
    if (goodText.empty()) return cases;
    cases.push_back(HostileText("trailing bytes", goodText + std::string("\0{}garbage", 10)));
    cases.push_back(HostileText("trailing value", goodText + " {}"));
    const size_t quote = goodText.find('"');
    if (quote != std::string::npos) {
        std::string badText = goodText;
        badText.insert(quote + 1, "\xc3\x28\xff");
        cases.push_back(HostileText("bad UTF-8", badText));
    }
    return cases;
}

/// A PNG of one pixel whose header claims `size`: a small file that would take gigabytes to decode.
inline std::string ClaimingPng(Size size) {
    std::string png = Bitmap({1, 1}).EncodePng();
    const auto bigEndian = [](int value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    return png.replace(16, 8, bigEndian(size.x) + bigEndian(size.y));
}

/// How many things in `folder` have been set aside as damaged.
inline size_t SetAsideIn(const Path& folder) {
    std::error_code missing;
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        count += Contains(entry.path().filename().string(), ".damaged");
    }
    return count;
}

}  // namespace Quorlin

#pragma once

#include <memory>
#include <vector>

#include "engine/storage/files.h"

struct zip;

namespace Quorlin {

/// A zip file, read in place. Nothing is ever unpacked to disk, so the names inside cannot lead anywhere.
class ZipArchive {
public:
    /// No longer entry is read: a small archive can claim gigabytes.
    static constexpr size_t kMaxEntryBytes = 64 << 20;

    /// None when the file is missing or is no zip archive.
    static std::optional<ZipArchive> Open(const Path& file);

    /// The files in it, without the folders.
    std::vector<std::string> Names() const;
    /// None for an entry that is missing, damaged or too long.
    std::optional<std::string> Read(const std::string& name) const;

private:
    explicit ZipArchive(zip* archive);

    std::shared_ptr<zip> m_Archive;
};

}  // namespace Quorlin

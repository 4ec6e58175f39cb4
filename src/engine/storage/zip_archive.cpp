/*
 * Reads the entries of a zip file straight into memory through libzip. Copies of an archive share
 * one handle, which is discarded, with nothing written back, when the last copy goes.
 */
#include "engine/storage/zip_archive.h"

#include <zip.h>

namespace Quorlin {

ZipArchive::ZipArchive(zip* archive) : m_Archive(archive, zip_discard) {}

std::optional<ZipArchive> ZipArchive::Open(const Path& file) {
    zip* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    return archive ? std::optional(ZipArchive(archive)) : std::nullopt;
}

std::vector<std::string> ZipArchive::Names() const {
    std::vector<std::string> names;
    for (zip_int64_t i = 0, count = zip_get_num_entries(m_Archive.get(), 0); i < count; ++i) {
        const char* name = zip_get_name(m_Archive.get(), i, 0);
        // A folder is stored as an entry whose name ends in a slash.
        if (name && !std::string_view(name).ends_with('/')) names.emplace_back(name);
    }
    return names;
}

std::optional<std::string> ZipArchive::Read(const std::string& name) const {
    zip_stat_t status;
    // The claimed size is tested before a buffer of that size is allocated.
    if (zip_stat(m_Archive.get(), name.c_str(), 0, &status) != 0 || status.size > kMaxEntryBytes) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(m_Archive.get(), status.index, 0),
                                                                   zip_fclose);
    std::string bytes(status.size, '\0');
    if (!entry || zip_fread(entry.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    // The checksum is only compared by the read that finds the end.
    char beyond = 0;
    // Zero means a proper end; 1 would mean more bytes than claimed, and -1 an error such as a
    // wrong checksum.
    if (zip_fread(entry.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace Quorlin

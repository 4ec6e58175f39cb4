#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/picture.h"
#include "engine/core/service.h"
#include "engine/storage/files.h"

namespace Quorlin {

/// The content that comes with the app, by address and by label. Only listed files can be reached through it, so an
/// address from a saved file can never lead elsewhere.
/// Content that the app needs and does not find, which it cannot go on without.
struct MissingContent : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Catalogue : public Service<Catalogue> {
public:
    struct Entry {
        std::string address;
        Path file;
        std::string finish;
        std::vector<std::string> labels;

        bool IsPicture() const;
    };

    /// Reads "catalogue.txt" in `folder`; throws `std::runtime_error` when it is missing or has a bad line.
    explicit Catalogue(const Path& folder);

    const std::vector<Entry>& Entries() const { return m_Entries; }
    const Entry* Find(std::string_view address) const;
    /// In the catalogue's order.
    std::vector<std::string> AddressesLabelled(std::string_view label) const;

    /// The picture, named after the last part of its address and shared while anyone holds it. Null, with an error in
    /// the log, when its file is no picture. An address that the catalogue does not list throws `MissingContent`:
    /// the app's own addresses are all listed, so the catalogue is cut or damaged.
    Sprite LoadSprite(std::string_view address);
    /// Like `LoadSprite`, for an address read from a stored file: null, with an error in the log, when it is not
    /// listed.
    Sprite LoadListedSprite(std::string_view address);
    /// The bytes of an entry whose finish is "text".
    std::optional<std::string> LoadText(std::string_view address) const;

    /// Data files that come with the app and are reached by path, not by address. The folder need not exist.
    Path StreamingFolder() const { return m_Folder / "streaming"; }

private:
    Path File() const { return m_Folder / "catalogue.txt"; }

    Path m_Folder;
    std::vector<Entry> m_Entries;
    std::map<const Entry*, std::weak_ptr<const Picture>> m_Loaded;
};

/// The app's picture at `address`; see `Catalogue::LoadSprite`.
inline Sprite LoadSprite(std::string_view address) { return Catalogue::Get().LoadSprite(address); }

}  // namespace Quorlin

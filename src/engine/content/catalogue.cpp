/*
 * Reads the list of content once, in the constructor, and answers from it by address or label. The
 * entries do not change afterwards, so pointers to them serve as the keys of the loaded pictures.
 * LoadSprite only adds a check to LoadListedSprite, which shares a picture that is still held or
 * else reads its file.
 */
#include "engine/content/catalogue.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/limits.h"

namespace Quorlin {
namespace {

const std::map<std::string, Picture::Finish> kPictureFinishes{
    {"plain", Picture::Finish::Plain}, {"ink", Picture::Finish::Ink}, {"glow", Picture::Finish::Glow}};

}  // namespace

bool Catalogue::Entry::IsPicture() const { return kPictureFinishes.contains(finish); }

Catalogue::Catalogue(const Path& folder) : m_Folder(folder) {
    const Path file = File();
    const auto text = Files::Read(file, Limits::kMaxCatalogueBytes);
    if (!text) throw std::runtime_error("the content catalogue " + file.string() + " is missing");

    int number = 0;
    for (const std::string& line : Split(*text, '\n')) {
        ++number;
        std::istringstream words(Before(line, '#'));
        Entry entry;
        std::string name;
        if (!(words >> entry.address)) continue;
        // Find looks through the entries read so far; a repeated address would hide its second
        // entry, since Find returns the first. The finish itself is not checked: an unknown word
        // loads neither as a picture nor as text.
        if (!(words >> name >> entry.finish) || Find(entry.address)) {
            throw std::runtime_error(
                fmt::format("{}:{}: expected a new address, a file and a finish", file.string(), number));
        }
        entry.file = folder / name;
        for (std::string label; words >> label;) entry.labels.push_back(label);
        m_Entries.push_back(std::move(entry));
    }
}

const Catalogue::Entry* Catalogue::Find(std::string_view address) const {
    const auto entry = std::ranges::find(m_Entries, address, &Entry::address);
    return entry == m_Entries.end() ? nullptr : &*entry;
}

std::vector<std::string> Catalogue::AddressesLabelled(std::string_view label) const {
    std::vector<std::string> addresses;
    for (const Entry& entry : m_Entries) {
        if (std::ranges::count(entry.labels, label) > 0) addresses.push_back(entry.address);
    }
    return addresses;
}

Sprite Catalogue::LoadSprite(std::string_view address) {
    if (!Find(address)) {
        throw MissingContent(fmt::format("The content catalogue {} has no address \"{}\"", File().string(), address));
    }
    return LoadListedSprite(address);
}

Sprite Catalogue::LoadListedSprite(std::string_view address) {
    const Entry* entry = Find(address);
    // An unlisted address gives a null key, whose weak pointer stays empty, so it falls through to
    // the error below. A picture that nobody holds any more has expired and is loaded anew.
    Sprite sprite = m_Loaded[entry].lock();
    if (!sprite && entry && entry->IsPicture()) {
        // A file that cannot be read becomes empty text, which FromSvg turns into null; the stored
        // pointer is then empty, and the next call tries again.
        sprite = Picture::FromSvg(Split(address, '/').back(),
                                  Files::Read(entry->file, Limits::kMaxContentBytes).value_or(""),
                                  kPictureFinishes.at(entry->finish));
        m_Loaded[entry] = sprite;
    }
    if (!sprite) Log::Error("There is no picture at the address \"{}\"", address);
    return sprite;
}

std::optional<std::string> Catalogue::LoadText(std::string_view address) const {
    const Entry* entry = Find(address);
    return entry && entry->finish == "text" ? Files::Read(entry->file, Limits::kMaxContentBytes) : std::nullopt;
}

}  // namespace Quorlin

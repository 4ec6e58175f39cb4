#pragma once

#include <string>

#include "engine/core/service.h"
#include "engine/storage/settings_file.h"

namespace Quorlin {

/// The addresses that the menus open.
struct ShellLinks {
    void Read(SettingsFile& file);

    std::string supportMail = "support@example.org";
    std::string storePage = "https://example.org/quorlin";
    std::string storeRating = "https://example.org/quorlin/rate";
    std::string privacyPolicy = "https://example.org/quorlin/privacy";
    std::string termsOfService = "https://example.org/quorlin/terms";

    /// Store pages of the maker's other apps. One that is empty is not promoted.
    std::string huelet, pebbitland, wimbly, fabrin;
};

class ShellSettings : public Service<ShellSettings> {
public:
    explicit ShellSettings(ShellLinks links) : m_Links(std::move(links)) {}

    static const ShellLinks& Links() { return Get().m_Links; }

private:
    ShellLinks m_Links;
};

}  // namespace Quorlin

#pragma once

#include <string>
#include <vector>

#include "engine/content/picture.h"
#include "engine/storage/settings_file.h"

namespace Quorlin::VantorPlugin {

/// The plugin's addresses. An empty one stands for "no such server": requests to it fail at once.
struct VantorPluginConfig {
    static constexpr const char* REFERRER_NAME = "Hollin_Wharf";
    /// The localisation table's address in the catalogue.
    static constexpr const char* LOCALIZATION_FILE = "localization";

    /// Takes the "plugin." keys.
    void Read(SettingsFile& file);

    std::string XML_URL() const;
    std::string VERSION_URL() const;
    std::string VIDEO_XML_URL() const;
    std::string FEEDBACK_URL() const;

    std::string SERVER_URL;
    std::string APP_STORE_URL = "https://example.org/store/details?id=org.example.quorlin";
    std::string PRIVACY_POLICY_URL = "https://example.org/quorlin/privacy";
    std::string TERMS_OF_SERVICE_URL = "https://example.org/quorlin/terms";
    std::string FEEDBACK_MAIL = "support@example.org";
    std::string xmlBaseUrl;
    /// Taken out of the links that lead away from a promotional page.
    std::string linkMarker;
    /// Tried in turn to tell whether the internet can be reached.
    std::vector<std::string> probeUrls{"https://example.org/", "https://example.com/", "https://example.net/"};
};

struct Constants {
    static constexpr float PPU = Picture::kPixelsPerUnit;
};

}  // namespace Quorlin::VantorPlugin

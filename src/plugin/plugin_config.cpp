/*
 * Fills the plugin's addresses from the settings and builds the full ones on each call by joining
 * a fixed path to a base.
 */
#include "plugin/plugin_config.h"

#include "platform/web.h"

namespace Quorlin::VantorPlugin {

void VantorPluginConfig::Read(SettingsFile& file) {
    file.Read("plugin.server_url", SERVER_URL);
    file.Read("plugin.xml_base_url", xmlBaseUrl);
    file.Read("plugin.link_marker", linkMarker);
    // Keys count from 1, so "plugin.probe_url_1" fills `probeUrls[0]`. The loop covers the entries
    // already there, so settings can replace probes but not add more.
    for (size_t i = 0; i < probeUrls.size(); ++i) file.Read(fmt::format("plugin.probe_url_{}", i + 1), probeUrls[i]);
}

std::string VantorPluginConfig::XML_URL() const { return JoinUrl(xmlBaseUrl, "xmlForThumbs/Quorlin_Android.xml"); }

std::string VantorPluginConfig::VERSION_URL() const { return JoinUrl(xmlBaseUrl, "versionInfo/Quorlin_Android.txt"); }

std::string VantorPluginConfig::VIDEO_XML_URL() const {
    return JoinUrl(xmlBaseUrl, "VideoMoreapps/xmlForVideos/Quorlin_Android.xml");
}

std::string VantorPluginConfig::FEEDBACK_URL() const { return JoinUrl(SERVER_URL, "hw_feedback.php"); }

}  // namespace Quorlin::VantorPlugin

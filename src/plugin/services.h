#pragma once

#include "engine/core/scenes.h"
#include "plugin/crosspromo/more_apps_settings.h"
#include "plugin/plugin_config.h"

namespace Quorlin {

struct PluginSettings {
    void Read(SettingsFile& file) {
        config.Read(file);
        moreApps.Read(file);
    }

    VantorPlugin::VantorPluginConfig config;
    ScrollableMoreapps::MoreAppsSettings moreApps;
};

/// Adds the plugin's host and the more-apps service, which then live for the whole run.
void AddPluginServices(Scene& scene, const PluginSettings& settings);

}  // namespace Quorlin

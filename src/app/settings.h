#pragma once

#include "ads/ad_settings.h"
#include "platform/desktop/devices.h"
#include "plugin/services.h"
#include "shell/shell_settings.h"

namespace Quorlin {

/// Everything that settings.toml can say; docs/settings.md lists the keys.
struct Settings {
    /// Throws `std::runtime_error` for a file that cannot be used. A missing file gives the defaults.
    static Settings Load(const Path& file);

    AdSettings ads;
    DesktopSettings desktop;
    ShellLinks links;
    PluginSettings plugin;
};

}  // namespace Quorlin

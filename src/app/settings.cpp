#include "app/settings.h"

namespace Quorlin {

Settings Settings::Load(const Path& file) {
    SettingsFile source(file);
    Settings settings;
    settings.ads.Read(source);
    settings.desktop.Read(source);
    settings.links.Read(source);
    settings.plugin.Read(source);
    source.WarnOfUnknownKeys();
    return settings;
}

}  // namespace Quorlin

#include "app/settings.h"

namespace Quorlin {

Settings Settings::Load(const Path& file) {
    SettingsFile source(file);
    Settings settings;
    settings.ads.Read(source);
    settings.desktop.Read(source);
    settings.links.Read(source);
    settings.plugin.Read(source);
    // The plugin's dialogs lead to the same places as the menus.
    settings.plugin.config.APP_STORE_URL = settings.links.storePage;
    settings.plugin.config.PRIVACY_POLICY_URL = settings.links.privacyPolicy;
    settings.plugin.config.TERMS_OF_SERVICE_URL = settings.links.termsOfService;
    settings.plugin.config.FEEDBACK_MAIL = settings.links.supportMail;
    source.WarnOfUnknownKeys();
    return settings;
}

}  // namespace Quorlin

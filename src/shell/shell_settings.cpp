/*
 * Maps keys of the settings file to the fields of ShellLinks: the app's own addresses stand under
 * "links", the pages of the other apps under "promotions".
 */
#include "shell/shell_settings.h"

namespace Quorlin {

void ShellLinks::Read(SettingsFile& file) {
    file.Read("links.support_mail", supportMail);
    file.Read("links.store_page", storePage);
    file.Read("links.store_rating", storeRating);
    file.Read("links.privacy_policy", privacyPolicy);
    file.Read("links.terms_of_service", termsOfService);
    file.Read("promotions.huelet", huelet);
    file.Read("promotions.pebbitland", pebbitland);
    file.Read("promotions.wimbly", wimbly);
    file.Read("promotions.fabrin", fabrin);
}

}  // namespace Quorlin

#pragma once

#include "shell/menu_layout.h"
#include "shell/pages/more_apps.h"

namespace Quorlin {

/// Gives `screen` its touch blocker, and an entry for each of the maker's other apps that has a store link.
void AddPromotions(const menu::Page& page, PromotingScreen& screen);

/// The mark that tells a promotional tile from a page.
Object& AddAdCaption(Object& tile);

}  // namespace Quorlin

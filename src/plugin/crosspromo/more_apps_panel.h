#pragma once

#include "engine/core/object.h"

namespace Quorlin {

/// Builds "MoreAppsPanel", inactive: a band 330 high for the bottom edge of `uiParent`. Once activated it fills with
/// the feed's tiles, "MoreApp 1" and so on, and slides up from below that edge.
Object& AddMoreAppsPanel(Object& uiParent);

}  // namespace Quorlin

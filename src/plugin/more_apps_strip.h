#pragma once

#include "engine/content/picture.h"
#include "engine/core/object.h"

namespace Quorlin::VantorPlugin::MoreApps {

struct StripIcon {
    Sprite picture;  ///< Without one, the icon's place stays empty.
    std::function<void()> onClick;
};

/// Builds the strip of up to three app icons at the bottom of `canvas`.
Object& AddMoreAppsStrip(Object& canvas, const std::vector<StripIcon>& icons);

}  // namespace Quorlin::VantorPlugin::MoreApps

#pragma once

#include "engine/content/bitmap.h"

namespace Quorlin {

struct TextureScaler {
    /// In place, and stretched to the new shape.
    static void scale(Bitmap& texture, int width, int height) { texture = texture.Scaled({width, height}); }
};

}  // namespace Quorlin

#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/content/bitmap.h"

namespace Quorlin {

using SurfacePointer =
    std::unique_ptr<SDL_Surface, std::integral_constant<decltype(&SDL_FreeSurface), SDL_FreeSurface>>;

/// Copies a surface that a library has just made, and frees it. None for a null surface.
std::optional<Bitmap> TakeSurface(SDL_Surface* surface);

/// A surface that shows the bitmap's own pixels.
SurfacePointer SurfaceOver(const Bitmap& bitmap);

}  // namespace Quorlin

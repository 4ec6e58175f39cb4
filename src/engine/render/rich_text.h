#pragma once

#include <functional>
#include <string>

#include "engine/content/bitmap.h"
#include "engine/render/looks.h"

/// Texts with coloured stretches: "Please read our <color=blue>terms</color>." The colour is "blue" or in the form
/// that `Color::Parse` reads.
namespace Quorlin::RichText {

bool HasMarkup(std::string_view text);

/// Lays the text out word by word, in lines of at most `width` pixels. `setPlain` sets a piece of a line in white.
Bitmap Set(std::string_view text, int width, TextAlign align,
           const std::function<Bitmap(const std::string&)>& setPlain);

}  // namespace Quorlin::RichText

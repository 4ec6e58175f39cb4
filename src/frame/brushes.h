#pragma once

#include <array>

#include "engine/core/template.h"
#include "engine/render/looks.h"

namespace Quorlin {

// A brush colour is known by a string: the name of a plain colour, "Rainbow", or a name that contains "Gradient".

/// The plain colours. Their names are hex codes, with "_" before a leading digit.
enum class BrushColors {
    FD0000,
    FF6502,
    FFF102,
    _3BFF02,
    _3AA600,
    _02FFE0,
    _0244FF,
    _8A00FD,
    FD00D4,
    FF0043,
    FFFFFF
};  // NOLINT(bugprone-reserved-identifier)

using ColorValues = std::array<float, 3>;

struct PlainColor {
    std::string_view name;
    ColorValues values;  ///< Linear light, far above 1.
    float intensity = 0.01f;

    Color Outline() const { return {values[0] * intensity, values[1] * intensity, values[2] * intensity, 1}; }
    Color Shown() const { return Outline().GammaEncoded(); }
};

/// In the order of `BrushColors`.
inline constexpr std::array<PlainColor, 11> kPlainColors{{
    {"FD0000", {191, 0, 0}},
    {"FF6502", {191, 6, 0}},
    {"FFF102", {191, 181, 2}},
    {"_3BFF02", {49, 191, 2}},
    {"_3AA600", {0, 191, 0}},
    {"_02FFE0", {2, 191, 168}},
    {"_0244FF", {2, 3, 191}},
    {"_8A00FD", {18, 0, 191}},
    {"FD00D4", {191, 0, 191}},
    {"FF0043", {144, 0, 17}},
    {"FFFFFF", {255, 255, 255}},
}};
inline constexpr const char* kRainbow = "Rainbow";

/// Null for any other name.
const PlainColor* FindPlainColor(std::string_view name);

/// What a new trail is drawn with. `values` and `intensity` count only for a plain colour.
struct Brush {
    std::string color = kRainbow;
    std::optional<ColorValues> values;
    float intensity = 0;
    float width = 0;

    /// A plain colour with its row of the table; any other keeps the values and intensity that it had.
    void SetColor(const std::string& name);
};
bool IsGradientName(std::string_view name);

std::vector<std::string> PlainColorNames();
/// The rainbow, the plain colours and the gradients, as a colour strip offers them.
std::vector<std::string> AllColorNames();
/// What a swatch of that colour shows; empty for an unknown name.
std::vector<Color> SwatchColors(std::string_view name);

/// The built-in "Materials/": one for each of `AllColorNames`, under that name. None for any other.
std::optional<StrokeMaterial> LoadMaterial(std::string_view name);

/// An object on the artwork's layer with a trail of that material, and a child that sheds sparkles as it moves.
Template MakeTrailTemplate(const StrokeMaterial& material);
/// The trail that takes its hue from its material's outline colour.
Template PlainTrailTemplate();
/// The built-in "Prefabs/": a trail for each of `AllColorNames`. Empty for any other name.
Template LoadTrailTemplate(std::string_view name);

}  // namespace Quorlin

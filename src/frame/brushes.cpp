/*
 * Turns a colour name into what a trail is drawn with. `SwatchColors` resolves the name against
 * the plain table, the rainbow and the gradient table, and an empty result marks it as unknown.
 * `LoadMaterial` builds an outline from a plain colour or a repeating ramp from the swatch, and
 * `MakeTrailTemplate` joins that material with sparkles in the same colours. The tables are
 * constant, so the lookups share no changing state.
 */
#include "frame/brushes.h"

#include "engine/content/catalogue.h"
#include "engine/core/text.h"
#include "engine/render/particles.h"
#include "engine/render/stroke.h"

namespace Quorlin {
namespace {

struct NamedGradient {
    std::string_view name;
    std::array<uint32_t, 3> colors;
};
constexpr std::array<NamedGradient, 6> kGradients{{
    {"GradientSunset", {0xffe12b, 0xff4700, 0xff0072}},
    {"GradientOcean", {0x2bffc8, 0x2bb4ff, 0x2b34ff}},
    {"GradientCandy", {0xff2ba6, 0xc77dff, 0x2bffff}},
    {"GradientMeadow", {0xffff2b, 0x3cff00, 0x00d9a0}},
    {"GradientGalaxy", {0xff00ff, 0x7500ff, 0x2b6bff}},
    {"GradientFire", {0xffff2b, 0xff7a00, 0xff0000}},
}};

ParticleSettings Sparkles(std::vector<Color> colors) {
    return {.sprite = LoadSprite("Particles/Sparkle"),
            .colors = std::move(colors),
            .perUnit = 5,
            .area = {0.3f, 0.3f},
            .lifetime = {0.25f, 0.5f},
            .size = {0.16f, 0.4f},
            .speed = {0.3f, 1.3f},
            .spin = {-120, 120},
            .endScale = 0.3f};
}

}  // namespace

// The result points into a constant table that lives as long as the program, so callers may keep
// it.
const PlainColor* FindPlainColor(std::string_view name) {
    const auto color = std::ranges::find(kPlainColors, name, &PlainColor::name);
    return color == kPlainColors.end() ? nullptr : &*color;
}

void Brush::SetColor(const std::string& name) {
    color = name;
    if (const PlainColor* plain = FindPlainColor(name)) {
        values = plain->values;
        intensity = plain->intensity;
    }
}

// Tests the wording alone, not the table: "GradientX" passes here, yet `SwatchColors` has nothing
// for it.
bool IsGradientName(std::string_view name) { return Contains(name, "Gradient"); }

std::vector<std::string> PlainColorNames() {
    std::vector<std::string> names;
    names.reserve(kPlainColors.size());
    for (const PlainColor& color : kPlainColors) names.emplace_back(color.name);
    return names;
}

std::vector<std::string> AllColorNames() {
    std::vector<std::string> names = PlainColorNames();
    // Rainbow goes in front, so the order is rainbow, 11 plain colours, 6 gradients: 18 names.
    names.insert(names.begin(), kRainbow);
    for (const NamedGradient& gradient : kGradients) names.emplace_back(gradient.name);
    return names;
}

std::vector<Color> SwatchColors(std::string_view name) {
    constexpr int kHues = 6;
    std::vector<Color> colors;
    if (const PlainColor* plain = FindPlainColor(name)) colors.push_back(plain->Shown());
    // The name test sits in the loop condition, so any other name adds nothing here. The hues are
    // 0/6 to 5/6; 6/6 would be the first hue again.
    for (int hue = 0; name == kRainbow && hue < kHues; ++hue)
        colors.push_back(Color::Hue(static_cast<float>(hue) / kHues));
    if (const auto gradient = std::ranges::find(kGradients, name, &NamedGradient::name); gradient != kGradients.end()) {
        for (const uint32_t rgb : gradient->colors) colors.push_back(Color::Hex(rgb));
    }
    return colors;
}

std::optional<StrokeMaterial> LoadMaterial(std::string_view name) {
    using Coloring = StrokeMaterial::Coloring;
    if (const PlainColor* plain = FindPlainColor(name)) {
        return StrokeMaterial{
            .name = std::string(name), .coloring = Coloring::Outline, .outlineColor = plain->Outline()};
    }
    std::vector<Color> colors = SwatchColors(name);
    // Plain colours have returned above, so a list that gets past this line has 6 rainbow hues or
    // 3 gradient colours, and `colors[1]` exists. A gradient a, b, c becomes a, b, c, b, a; the
    // rainbow gets its first hue as a seventh stop.
    if (colors.empty()) return std::nullopt;
    // The ramp repeats, so it has to end where it began: the rainbow goes round, a gradient there and back.
    if (name != kRainbow) colors.push_back(colors[1]);
    colors.push_back(colors[0]);
    return StrokeMaterial{.name = std::string(name), .coloring = Coloring::Ramp, .ramp = Gradient::Of(colors)};
}

Template MakeTrailTemplate(const StrokeMaterial& material) {
    const auto colors = SwatchColors(material.name);
    // The lambda owns copies of the material and the sparkle settings, since it can run after the
    // argument is gone. A material whose name has no swatch, such as "Trail", sheds white
    // sparkles.
    return {material.name,
            [material, sparkles = Sparkles(colors.empty() ? std::vector{kWhite} : colors)](Object& trail) {
                trail.m_Layer = Layer::PostProcess;
                trail.Add<TrailRenderer>().SetMaterial(material);
                Object& head = trail.AddChild("Sparkles");
                head.m_Layer = Layer::Default;
                head.Add<ParticleSystem>(sparkles);
            }};
}

Template PlainTrailTemplate() {
    return MakeTrailTemplate({.name = "Trail", .coloring = StrokeMaterial::Coloring::Outline});
}

Template LoadTrailTemplate(std::string_view name) {
    const auto material = LoadMaterial(name);
    return material ? MakeTrailTemplate(*material) : Template();
}

}  // namespace Quorlin

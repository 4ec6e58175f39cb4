/*
 * Turns colours from text, hue and lists into floating-point channels, and those into
 * gamma-encoded values or stored bytes. Channels are clamped only in the conversions that need a
 * bounded result, so values above 1 survive until then. A gradient finds the two keys around a
 * time and leaves the blending to `Mix`.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Quorlin {

std::optional<Color> Color::Parse(std::string_view html) {
    if (!html.starts_with('#')) return std::nullopt;
    html.remove_prefix(1);
    // "#F80" has three digits, so one a channel; "#FF8800" has six, so two. Five or seven fit
    // neither three nor four channels and are refused.
    const size_t digits = html.size() > 4 ? 2 : 1;
    if (html.size() != 3 * digits && html.size() != 4 * digits) return std::nullopt;

    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < html.size(); ++i) {
        const char* first = html.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so a pointer short of the
        // end means bad text.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::Hue(float turns) {
    // Dropping whole turns also wraps negative ones: -0.25 becomes 0.75. A third of a turn gives 2
    // sixths: red 0, green 2 clamped to 1, blue 0.
    const float sixths = (turns - std::floor(turns)) * 6;
    const auto unit = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return {unit(std::abs(sixths - 3) - 1), unit(2 - std::abs(sixths - 2)), unit(2 - std::abs(sixths - 4)), 1};
}

Color Color::GammaEncoded() const {
    constexpr float kGamma = 2.2f;
    const auto encode = [](float light) { return std::pow(std::clamp(light, 0.0f, 1.0f), 1 / kGamma); };
    return {encode(r), encode(g), encode(b), a};
}

Rgba Color::ToRgba() const {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is slow in the stroke painter's loop.
    const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

Color Mix(const Color& from, const Color& to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

Gradient Gradient::Of(const std::vector<Color>& colors) {
    Gradient gradient;
    // At least 1, so that a single colour lands at time 0 instead of dividing by zero. Three
    // colours land at 0, 0.5 and 1.
    const float gaps = std::max(1.0f, static_cast<float>(colors.size()) - 1);
    for (const Color& color : colors) gradient.keys.push_back({static_cast<float>(gradient.keys.size()) / gaps, color});
    return gradient;
}

Color Gradient::At(float time) const {
    if (keys.empty()) return kWhite;
    // The key must be strictly later, which keeps the divisor below above zero, even where two
    // keys share a time.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const Key& previous = *(next - 1);
    return Mix(previous.color, next->color, (time - previous.time) / (next->time - previous.time));
}

}  // namespace Quorlin

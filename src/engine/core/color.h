#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Quorlin {

/// One pixel as it is stored.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

/// A colour as the screen shows it, each channel from 0 to 1, alpha not multiplied in.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view html);
    /// The fully saturated colour `turns` of the way round the colour wheel from red.
    static Color Hue(float turns);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// What the screen shows of this colour when it is taken as linear light, which may exceed 1.
    Color GammaEncoded() const;
    Rgba ToRgba() const;
    Rgba Premultiplied() const { return Color{r * a, g * a, b * a, a}.ToRgba(); }

    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Mix(const Color& from, const Color& to, float t);

/// Colours over the range 0 to 1. Without keys it is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
        bool operator==(const Key&) const = default;
    };
    std::vector<Key> keys;  ///< In order of time.

    /// Spreads the colours evenly.
    static Gradient Of(const std::vector<Color>& colors);
    Color At(float time) const;
    bool operator==(const Gradient&) const = default;
};

}  // namespace Quorlin

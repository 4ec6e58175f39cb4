#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Quorlin {

/// Pixels in memory: top row first, alpha not multiplied in.
class Bitmap {
public:
    /// No picture is decoded or made with a longer side.
    static constexpr int kMaxSide = 8192;

    /// The size that a PNG or JPEG claims, read from its header without decoding it: a small file can claim
    /// gigabytes.
    static std::optional<Size> DeclaredSize(std::string_view bytes);

    Bitmap() = default;
    explicit Bitmap(Size size, Rgba fill = {}) : m_Size(size), m_Pixels(static_cast<size_t>(size.x) * size.y, fill) {}

    /// Reads a PNG or JPEG; none for anything else, or for a picture whose header claims a side longer than `maxSide`
    /// (which is at most `kMaxSide`).
    static std::optional<Bitmap> Decode(std::string_view bytes, int maxSide);
    /// Draws an SVG to fit `size`, or at its own size when that is (0, 0).
    static std::optional<Bitmap> FromSvg(std::string_view svg, Size size = {0, 0});
    std::string EncodePng() const;

    Size Dimensions() const { return m_Size; }
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    Rgba& At(int x, int y) { return m_Pixels[static_cast<size_t>(y) * m_Size.x + x]; }
    Rgba At(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Size.x + x]; }
    std::span<Rgba> Pixels() { return m_Pixels; }
    std::span<const Rgba> Pixels() const { return m_Pixels; }

    /// A smoothly resized copy.
    Bitmap Scaled(Size size) const;
    /// Lays `top` over this picture with its top left corner at `corner`.
    void Overlay(const Bitmap& top, Size corner);

    bool operator==(const Bitmap&) const = default;

private:
    Size m_Size{0, 0};
    std::vector<Rgba> m_Pixels;
};

/// Conversions for filtering and blending, which only work on colours that have their alpha multiplied in.
Vec4 ToPremultiplied(Rgba pixel);
Rgba FromPremultiplied(Vec4 color);

}  // namespace Quorlin

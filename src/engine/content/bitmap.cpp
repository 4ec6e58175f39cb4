/*
 * Turns PNG, JPEG and SVG bytes into bitmaps, writes bitmaps as PNG, and resizes and overlays
 * them. Decode checks the size in the header before the image library sees the bytes; it and
 * FromSvg both end in TakeSurface, which copies the library's surface into tightly packed rows.
 * Scaled and Overlay multiply alpha in before they mix pixels and divide it out again afterwards.
 */
#include "engine/content/bitmap.h"

#include <SDL_image.h>
#include <zlib.h>

#include <memory>

#include "engine/content/sdl_surface.h"

namespace Quorlin {
namespace {

SDL_RWops* Open(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

int BigEndian(std::string_view bytes) {
    unsigned value = 0;
    // The cast keeps a byte above 0x7f from being sign-extended over the others. Four bytes with
    // the top bit set come out negative, which Decode refuses.
    for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return static_cast<int>(value);
}

std::string FourBytes(size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string PngChunk(const std::string& typeAndData) {
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
    // The length counts only the data, hence less the four letters of the type, while the checksum
    // covers both.
    return FourBytes(typeAndData.size() - 4) + typeAndData + FourBytes(checksum);
}

}  // namespace

std::optional<Size> Bitmap::DeclaredSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG") && bytes.size() >= 24) {
        return Size{BigEndian(bytes.substr(16, 4)), BigEndian(bytes.substr(20, 4))};
    }
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
    // A segment is 0xff, a marker and a length that counts its own two bytes but not the marker's,
    // hence the 2: from 2, a length of 16 leads to 20.
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff'; at += 2 + BigEndian(bytes.substr(at + 2, 2))) {
        const int marker = BigEndian(bytes.substr(at + 1, 1));
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame) return Size{BigEndian(bytes.substr(at + 7, 2)), BigEndian(bytes.substr(at + 5, 2))};
    }
    return std::nullopt;
}

namespace {

/// The mean of the source pixels under a tent of `reach` around `center`.
Vec4 TentSample(const Bitmap& source, Vec2 center, Vec2 reach) {
    // Pixels beyond the border are left out rather than counted as empty; dividing by the total
    // weight makes up for them, so borders do not fade.
    const Size first = glm::max(Size(glm::ceil(center - reach)), 0);
    const Size last = glm::min(Size(glm::floor(center + reach)), source.Dimensions() - 1);
    Vec4 sum(0);
    float total = 0;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 nearness = 1.0f - glm::abs(Vec2(x, y) - center) / reach;
            sum += ToPremultiplied(source.At(x, y)) * (nearness.x * nearness.y);
            total += nearness.x * nearness.y;
        }
    }
    return total > 0 ? sum / total : sum;
}

}  // namespace

std::optional<Bitmap> TakeSurface(SDL_Surface* surface) {
    const SurfacePointer source(surface);
    const SurfacePointer rgba(source ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    Bitmap bitmap({rgba->w, rgba->h});
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.Pixels().data(), rgba->w * 4);
    return bitmap;
}

SurfacePointer SurfaceOver(const Bitmap& bitmap) {
    // The surface borrows the pixels: the bitmap must outlive it and keep its storage, and drawing
    // on the surface changes the bitmap despite the const.
    return SurfacePointer(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.Pixels().data()), bitmap.Width(),
                                                             bitmap.Height(), 32, bitmap.Width() * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int maxSide) {
    const auto size = DeclaredSize(bytes);
    const int bound = std::min(maxSide, kMaxSide);
    if (!size || std::min(size->x, size->y) <= 0 || std::max(size->x, size->y) > bound) return std::nullopt;
    return TakeSurface(IMG_Load_RW(Open(bytes), 1));
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, Size size) {
    // IMG_LoadSizedSVG_RW leaves the stream open, unlike the call in Decode, whose 1 asks for it
    // to be closed.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(Open(svg), SDL_RWclose);
    return source ? TakeSurface(IMG_LoadSizedSVG_RW(source.get(), size.x, size.y)) : std::nullopt;
}

// The image library's encoder cannot be told to hurry, and a picture is saved in the middle of a frame.
std::string Bitmap::EncodePng() const {
    constexpr char kFilterUp = 2;
    const size_t rowBytes = sizeof(Rgba) * m_Size.x;
    const auto* pixels = reinterpret_cast<const uint8_t*>(m_Pixels.data());
    std::vector<uint8_t> rows((rowBytes + 1) * m_Size.y);
    for (int y = 0; y < m_Size.y; ++y, pixels += rowBytes) {
        uint8_t* row = &rows[y * (rowBytes + 1)];
        *row++ = kFilterUp;
        if (y == 0) std::copy_n(pixels, rowBytes, row);
        // Stores each byte less the one above, modulo 256: 10 below 12 becomes 254. Rows that
        // repeat turn into zeros, which pack well even at the fastest level. The first row has
        // nothing above it and is copied.
        if (y > 0) std::transform(pixels, pixels + rowBytes, pixels - rowBytes, row, std::minus<uint8_t>());
    }
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, rows.data(), rows.size(), Z_BEST_SPEED);
    packed.resize(size);

    const std::string eightBitRgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR" + FourBytes(m_Size.x) + FourBytes(m_Size.y) + eightBitRgba) +
           PngChunk("IDAT" + packed) + PngChunk("IEND");
}

Bitmap Bitmap::Scaled(Size size) const {
    if (size == m_Size) return *this;
    Bitmap scaled(size);
    const Vec2 step = Vec2(m_Size) / Vec2(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Pixel centres lie at half steps. Halving a width of 4 puts target 0 at source 0.5
            // with a reach of 2, so columns 0, 1 and 2 weigh 0.75, 0.75 and 0.25. When enlarging,
            // the reach stays 1, which blends neighbouring pixels linearly.
            scaled.At(x, y) =
                FromPremultiplied(TentSample(*this, (Vec2(x, y) + 0.5f) * step - 0.5f, glm::max(step, 1.0f)));
        }
    }
    return scaled;
}

void Bitmap::Overlay(const Bitmap& top, Size corner) {
    const Size last = glm::min(corner + top.m_Size, m_Size);
    // The corner may lie outside: at x = -3 the inner loop starts at column 0 and reads column 3
    // of the top.
    for (int y = std::max(corner.y, 0); y < last.y; ++y) {
        for (int x = std::max(corner.x, 0); x < last.x; ++x) {
            const Rgba pixel = top.At(x - corner.x, y - corner.y);
            // Leaves the pixel below exactly as it was, without a rounding trip through floats.
            if (pixel.a == 0) continue;
            const Vec4 over = ToPremultiplied(pixel);
            At(x, y) = FromPremultiplied(over + ToPremultiplied(At(x, y)) * (1 - over.a));
        }
    }
}

Vec4 ToPremultiplied(Rgba pixel) {
    const Vec4 color = Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (1 / 255.0f);
    return {Vec3(color) * color.a, color.a};
}

Rgba FromPremultiplied(Vec4 color) {
    if (color.a <= 0) return {};
    return Color{color.r / color.a, color.g / color.a, color.b / color.a, color.a}.ToRgba();
}

}  // namespace Quorlin

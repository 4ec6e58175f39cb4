/*
 * Holds a picture as fixed pixels or as SVG text and turns either into a bitmap of the size asked
 * for. Rasterise scales fixed pixels, while a drawing is rendered afresh and then given its
 * finish; for a glow, a blurred small copy is enlarged and the sharp drawing laid on top. Ids and
 * revisions come from one counter.
 */
#include "engine/content/picture.h"

#include <cstdlib>

namespace Quorlin {
namespace {

/// The number in the root element's attribute, or 0.
float RootAttribute(const std::string& svg, const std::string& name) {
    const size_t root = svg.find("<svg");
    // The space keeps "width" from matching inside "stroke-width".
    const size_t attribute = svg.find(" " + name + "=", root);
    // A match past the end of the tag belongs to something else; no match is npos, which also ends
    // up here.
    if (attribute >= svg.find('>', root)) return 0;
    return std::strtof(svg.c_str() + attribute + name.size() + std::string_view(" =\"").size(), nullptr);
}

void TurnBrightnessIntoOpacity(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.Pixels()) {
        pixel = {255, 255, 255, static_cast<uint8_t>(std::max({pixel.r, pixel.g, pixel.b}) * pixel.a / 255)};
    }
}

/// Box-blurs the rows and stores them as columns, so that a second call does the other direction.
std::vector<Vec4> BlurAndTranspose(const std::vector<Vec4>& cells, Size size, int radius) {
    std::vector<Vec4> blurred(cells.size());
    for (int y = 0; y < size.y; ++y) {
        Vec4 sum(0);
        // Slides a window of 2 * radius + 1 cells along the row. With radius 2, x = 3 adds cell 5
        // and drops cell 0, leaving 1 to 5. Starting at -radius fills the window before the first
        // result. Cells beyond the row count as dark, so light fades at the border.
        for (int x = -radius; x < size.x; ++x) {
            if (x + radius < size.x) sum += cells[y * size.x + x + radius];
            if (x - radius > 0) sum -= cells[y * size.x + x - radius - 1];
            if (x >= 0) blurred[x * size.y + y] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return blurred;
}

/// The light that a small picture sheds around itself. Dark fills shed none, and pale cores less than their tubes.
Bitmap HaloOf(Bitmap picture) {
    constexpr int kRadius = 2;
    constexpr int kPasses = 3;
    constexpr float kStrength = 1.5f;
    constexpr float kPaleness = 0.7f;
    constexpr float kMaxOpacity = 0.7f;

    std::vector<Vec4> light;
    for (const Rgba pixel : picture.Pixels()) {
        const Vec3 color(ToPremultiplied(pixel));
        const Vec3 shed = color - kPaleness * std::min({color.r, color.g, color.b});
        // Multiplying by the brightest channel dims dark colours further: pure red sheds 1, white
        // 0.3 and half grey 0.075.
        light.emplace_back(shed * std::max({color.r, color.g, color.b}), 0);
    }
    const Size size = picture.Dimensions();
    for (int pass = 0; pass < kPasses; ++pass) {
        light = BlurAndTranspose(BlurAndTranspose(light, size, kRadius), {size.y, size.x}, kRadius);
    }
    std::ranges::transform(light, picture.Pixels().begin(), [=](Vec4 cell) {
        // Moves the strength of the light into opacity and leaves the colour at full brightness: a
        // peak of 0.4 gives 0.6, one of 0.5 is held at 0.7. The tiny floor avoids dividing by
        // zero.
        const float peak = std::max({cell.r, cell.g, cell.b, 1e-6f});
        return Color{cell.r / peak, cell.g / peak, cell.b / peak, std::min(peak * kStrength, kMaxOpacity)}.ToRgba();
    });
    return picture;
}

}  // namespace

std::shared_ptr<Picture> Picture::FromBitmap(std::string name, Bitmap bitmap) {
    auto picture = std::make_shared<Picture>();
    picture->m_Name = std::move(name);
    picture->m_Size = bitmap.Dimensions();
    picture->m_Bitmap = std::move(bitmap);
    return picture;
}

Sprite Picture::FromSvg(std::string name, std::string svg, Finish finish) {
    const Vec2 size{RootAttribute(svg, "width"), RootAttribute(svg, "height")};
    if (!(size.x > 0 && size.y > 0)) return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->m_Name = std::move(name);
    picture->m_Size = size;
    picture->m_Svg = std::move(svg);
    picture->m_Finish = finish;
    return picture;
}

Bitmap Picture::Rasterise(int longSide) const {
    const auto sizeFor = [this](int side) {
        return glm::max(Size(glm::round(m_Size * (static_cast<float>(side) / std::max(m_Size.x, m_Size.y)))), 1);
    };
    if (!IsDrawing()) return m_Bitmap.Scaled(sizeFor(longSide));

    Bitmap bitmap = Bitmap::FromSvg(m_Svg, sizeFor(longSide)).value_or(Bitmap({1, 1}));
    if (m_Finish == Finish::Ink) TurnBrightnessIntoOpacity(bitmap);
    if (m_Finish != Finish::Glow) return bitmap;

    // A halo has no detail, so it is worked out on a small copy; that also gives it the same look at every size.
    constexpr int kHaloSide = 96;
    Bitmap glowing = HaloOf(Bitmap::FromSvg(m_Svg, sizeFor(kHaloSide)).value_or(bitmap)).Scaled(bitmap.Dimensions());
    glowing.Overlay(bitmap, {0, 0});
    return glowing;
}

Bitmap& Picture::Edit() {
    // The number changes when Edit is called, not when pixels are written, so each round of
    // changes needs its own call rather than a kept reference.
    m_Revision = NextNumber();
    return m_Bitmap;
}

uint64_t Picture::NextNumber() {
    static uint64_t number = 0;
    return ++number;
}

}  // namespace Quorlin

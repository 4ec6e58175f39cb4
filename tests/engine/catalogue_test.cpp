#include <atomic>
#include <thread>

#include "engine/core/text.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using CatalogueTest = AppTest;

TEST_F(CatalogueTest, EveryAddressLoadsAndIsNotBlank) {
    Start();
    for (const auto& entry : Catalogue::Get().Entries()) {
        SCOPED_TRACE(entry.address);
        ASSERT_GT(Files::Read(entry.file).value_or("").size(), 0u);
        if (!entry.IsPicture()) continue;
        const Sprite sprite = LoadSprite(entry.address);
        ASSERT_TRUE(sprite);
        const Bitmap picture = sprite->Rasterise(64);
        EXPECT_GT(std::ranges::count_if(picture.Pixels(), [](Rgba pixel) { return pixel.a > 40; }), 20);
    }
}

/// The drawing at `size`, and at twice the size with each square of four pixels averaged, colours premultiplied.
std::pair<std::vector<Vec4>, std::vector<Vec4>> AtTwoSizes(const std::string& svg, Size& size) {
    const Bitmap picture = *Bitmap::FromSvg(svg, size);
    size = picture.Dimensions();
    const Bitmap doubled = *Bitmap::FromSvg(svg, size * 2);
    std::vector<Vec4> single, reference;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            single.push_back(ToPremultiplied(picture.At(x, y)));
            Vec4 sum(0);
            for (const Size corner : {Size(0, 0), Size(1, 0), Size(0, 1), Size(1, 1)}) {
                const Size at = glm::min(Size(x, y) * 2 + corner, doubled.Dimensions() - 1);
                sum += ToPremultiplied(doubled.At(at.x, at.y));
            }
            reference.push_back(sum / 4.0f);
        }
    }
    return {single, reference};
}

/// Pixels that one rendering lights far brighter than anything near them in the other: a stray line, or a gap in a
/// shape. Edges may move by a pixel between the two sizes, so each is compared with its neighbourhood.
int StrayPixels(const std::string& svg, Size size) {
    constexpr float kFar = 0.3f;
    const auto [single, reference] = AtTwoSizes(svg, size);
    const auto brightness = [](Vec4 color) { return std::max({color.r, color.g, color.b, color.a}); };
    int stray = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float nearSingle = 0;
            float nearReference = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const Size at = glm::clamp(Size(x + dx, y + dy), Size(0), size - 1);
                    nearSingle = std::max(nearSingle, brightness(single[at.y * size.x + at.x]));
                    nearReference = std::max(nearReference, brightness(reference[at.y * size.x + at.x]));
                }
            }
            const size_t i = static_cast<size_t>(y) * size.x + x;
            if (brightness(single[i]) > nearReference + kFar || brightness(reference[i]) > nearSingle + kFar) ++stray;
        }
    }
    return stray;
}

TEST_F(CatalogueTest, EveryDrawingLooksTheSameAtEverySize) {
    Start();
    struct Case {
        std::string address, svg;
        Size size;
        int stray = 0;
    };
    std::vector<Case> cases;
    for (const auto& entry : Catalogue::Get().Entries()) {
        if (!entry.IsPicture() || entry.file.extension() != ".svg") continue;
        const Vec2 shape = LoadSprite(entry.address)->PixelSize();
        // The rasteriser draws stray lines from a dash pattern's last piece; dashes are drawn as paths of their own.
        EXPECT_FALSE(Contains(*Files::Read(entry.file), "stroke-dasharray")) << entry.address;
        // Everything at the sizes of tiles and buttons; the tracing outline, which fills the screen, larger too.
        const bool large = entry.address.starts_with("Tracing/");
        for (const float side : {96.0f, 200.0f, 300.0f, large ? 720.0f : 0.0f, large ? 1024.0f : 0.0f}) {
            if (side == 0) continue;
            cases.push_back({entry.address, *Files::Read(entry.file),
                             glm::max(Size(glm::round(shape * (side / std::max(shape.x, shape.y)))), 1)});
        }
    }
    std::atomic<size_t> next = 0;
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < 4; ++i) {
            workers.emplace_back([&] {
                for (size_t at = next++; at < cases.size(); at = next++)
                    cases[at].stray = StrayPixels(cases[at].svg, cases[at].size);
            });
        }
    }
    for (const Case& each : cases)
        EXPECT_EQ(each.stray, 0) << each.address << " at " << each.size.x << " x " << each.size.y;
}

TEST_F(CatalogueTest, EveryCategoryHasItsPagesAndTheyFitTheThumbnail) {
    Start();
    SpritesData pages = SpritesData::FromCatalogue();
    for (const auto& [category, label] : AppData::AddressableLabels) {
        if (category == SpritesData::Category::CategorySelection) continue;
        EXPECT_GE(pages.GetCategoryButtonList(category).size(), 6u) << label;
        for (const std::string& address : pages.GetCategoryButtonList(category)) {
            EXPECT_TRUE(address.starts_with(SpritesData::NameOf(category))) << address;
            EXPECT_EQ(LoadSprite(address)->WorldSize(), Vec2(8, 8)) << address;
        }
    }
}

}  // namespace
}  // namespace Quorlin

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

/*
 * Keeps a list of page addresses for each category and turns categories into names and back.
 * `FromCatalogue` fills the lists by label, and `AddSpritesName` can replace one with numbered
 * names. Categories without pages of their own are redirected to another list, which
 * `GetSpriteAddress` permits only for `SpiralMandala`.
 */
#include "frame/content/sprites_data.h"

#include <array>

#include "engine/content/catalogue.h"
#include "frame/app_data.h"

namespace Quorlin {
namespace {

using Category = SpritesData::Category;

// Indexed by the value of `Category`, so both must keep the same order.
constexpr std::array<std::string_view, 18> kNames{
    "Free",    "Animal",   "Beauty", "Fairy", "Flower",          "Food",          "Halloween",         "Underwater",
    "Unicorn", "Vehicles", "Winter", "Blank", "MagicalColoring", "SpiralMandala", "CategorySelection", "MirrorSprites",
    "All",     "AR"};

bool HasOwnPages(Category category) {
    // The comparison relies on `Free` to `Winter` being the first values of the enum. A page
    // category added elsewhere has to be named here.
    return category <= Category::Winter || category == Category::MagicalColoring || category == Category::MirrorSprites;
}

}  // namespace

std::string SpritesData::NameOf(Category category) { return std::string(kNames.at(static_cast<size_t>(category))); }

std::optional<Category> SpritesData::ParseCategory(std::string_view name) {
    const auto match = std::ranges::find(kNames, name);
    return match == kNames.end() ? std::nullopt : std::optional(static_cast<Category>(match - kNames.begin()));
}

SpritesData SpritesData::FromCatalogue() {
    SpritesData data;
    for (const auto& [category, label] : AppData::AddressableLabels)
        data.m_Lists[category] = Catalogue::Get().AddressesLabelled(label);
    return data;
}

// `[]` creates an empty list for a category that has none yet. Map entries do not move, so the
// reference stays valid when others are added.
std::vector<std::string>& SpritesData::GetCategoryButtonList(Category category) {
    if (category == Category::SpiralMandala) return m_Lists[Category::MagicalColoring];
    return m_Lists[HasOwnPages(category) || category == Category::CategorySelection ? category : Category::Free];
}

std::optional<std::string> SpritesData::GetSpriteAddress(Category category, int index) {
    const auto& list = GetCategoryButtonList(category);
    // `Blank`, `All` and `AR` get the list of `Free` above, but no address from it.
    const bool hasPages = HasOwnPages(category) || category == Category::SpiralMandala;
    return hasPages && index >= 0 && index < std::ssize(list) ? std::optional(list[index]) : std::nullopt;
}

void SpritesData::AddSpritesName(const std::string& name, Category category, int spriteCount) {
    if (!HasOwnPages(category)) return;
    m_Lists[category].clear();
    // Numbers start at 1: "Cat" with 3 gives "Cat1", "Cat2", "Cat3", and index 0 is "Cat1". A
    // count of 0 leaves the list empty.
    for (int number = 1; number <= spriteCount; ++number)
        m_Lists[category].push_back(fmt::format("{}{}", name, number));
}

}  // namespace Quorlin

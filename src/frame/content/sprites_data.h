#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorlin {

/// The addresses of the colouring pages of each category.
class SpritesData {
public:
    /// The members' names are part of folder names and preference keys.
    enum class Category {
        Free,
        Animal,
        Beauty,
        Fairy,
        Flower,
        Food,
        Halloween,
        Underwater,
        Unicorn,
        Vehicles,
        Winter,
        Blank,
        MagicalColoring,
        SpiralMandala,
        CategorySelection,
        MirrorSprites,
        All,
        AR,
    };
    static std::string NameOf(Category category);
    static std::optional<Category> ParseCategory(std::string_view name);

    /// Every page that carries a category's label in the catalogue, in the catalogue's order.
    static SpritesData FromCatalogue();

    /// The list itself. `SpiralMandala` shares that of `MagicalColoring`; `Blank`, `All` and `AR` that of `Free`.
    std::vector<std::string>& GetCategoryButtonList(Category category);
    /// None for a category without pages, or an index outside its list.
    std::optional<std::string> GetSpriteAddress(Category category, int index);
    /// Replaces a page category's list with `name` followed by 1 to `spriteCount`.
    void AddSpritesName(const std::string& name, Category category, int spriteCount);

private:
    std::map<Category, std::vector<std::string>> m_Lists;
};

}  // namespace Quorlin

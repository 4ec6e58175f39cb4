#pragma once

#include <variant>

#include "common/collections.h"
#include "engine/storage/files.h"

namespace Quorlin::VantorPlugin {

/// A font file of the built-in content.
struct FontAsset {
    Path file;
    bool operator==(const FontAsset&) const = default;
};

/// One language's share of the localisation table, whose cells are separated by "~":
///
///     Key~English~~French~       each language's name over the first of its columns
///     2~Text~Sprite              how many columns a language has, and of what types
///     ok~OK~Icons/Tick~Oui~      a key and its cells; an empty cell has no value
class LocalizationData {
public:
    using Value = std::variant<std::string, FontAsset, Sprite>;
    static constexpr char separator = '~';
    static constexpr std::string_view trimChars = " \"";

    /// A language that the table lacks gets the first one's columns. Throws `BadData` for a table it cannot use.
    LocalizationData(const std::vector<std::string>& lines, std::string_view language);

    template <class T>
    const T* Find(const std::string& type, const std::string& key) const {
        return data.ContainsKey(type, key) ? std::get_if<T>(&data.at(type).at(key)) : nullptr;
    }

private:
    MultiKeyDictionary<std::string, std::string, Value> data;
};

/// Looks a key up in one language, then in English, and otherwise gives the caller's default; so does a manager whose
/// table did not load.
class LocalizationManager {
public:
    /// The host's table, in the device's language.
    LocalizationManager();
    LocalizationManager(std::string_view table, std::string_view language) { Load(table, language); }

    bool isReady() const { return defLocalizationData != nullptr; }
    std::string GetText(const std::string& id, const std::string& defValue) const { return Get("Text", id, defValue); }
    FontAsset GetFont(const std::string& id, const FontAsset& defValue) const { return Get("Font", id, defValue); }
    Sprite GetSprite(const std::string& id, const Sprite& defValue) const { return Get("Sprite", id, defValue); }

private:
    void Load(std::string_view table, std::string_view language);

    template <class T>
    T Get(const std::string& type, const std::string& id, const T& defValue) const {
        if (!isReady()) return defValue;
        const T* value = localizationData_2->Find<T>(type, id);
        if (!value) value = defLocalizationData->Find<T>(type, id);
        return value ? *value : defValue;
    }

    std::shared_ptr<const LocalizationData> localizationData_2;
    std::shared_ptr<const LocalizationData> defLocalizationData;
};

/// A dialog's text through the host's `Localization`; `defValue` while none is assigned.
std::string Localized(const std::string& id, const std::string& defValue);

}  // namespace Quorlin::VantorPlugin

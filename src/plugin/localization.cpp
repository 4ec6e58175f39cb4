/*
 * Reads a table of cells into typed values and answers lookups from it. LocalizationManager parses
 * the table once for the wanted language and once for English, or shares one result when they are
 * the same. An empty cell or an unusable font or picture costs only that one value, which the
 * lookup then seeks in English. BadData thrown while parsing ends in Load, which logs it and
 * leaves the manager answering with defaults.
 */
#include "plugin/localization.h"

#include "engine/content/catalogue.h"
#include "engine/core/text.h"
#include "engine/storage/json.h"
#include "platform/device_info.h"
#include "plugin/plugin_manager.h"

namespace Quorlin::VantorPlugin {
namespace {

using Cells = std::vector<std::string>;

std::string Cell(const Cells& cells, size_t column) {
    if (column >= cells.size()) throw BadData(fmt::format("the line of \"{}\" has too few cells", cells.front()));
    return std::string(Trim(cells[column], LocalizationData::trimChars));
}

/// Which of the header's languages this is, counting from 0; 0 too when it is none of them.
size_t BlockOf(Cells header, std::string_view language) {
    // Empty cells go first, so that a language's position does not depend on its number of
    // columns: "Key~English~~French~" becomes Key, English, French, and French is block 1. The key
    // column needs a heading, or the languages would be counted one too low.
    std::erase(header, "");
    for (size_t position = 1; position < header.size(); ++position) {
        if (ToLower(header[position]) == ToLower(language)) return position - 1;
    }
    return 0;
}

/// None for a font or picture that the content lacks, so that the lookup falls back.
std::optional<LocalizationData::Value> ValueOf(const std::string& type, const std::string& cell) {
    if (type != "Font" && type != "Sprite") return cell;
    const auto* entry = Catalogue::Get().Find(cell);
    if (!entry) return std::nullopt;
    if (type == "Font") return FontAsset{entry->file};
    return entry->IsPicture() ? std::optional<LocalizationData::Value>(LoadSprite(cell)) : std::nullopt;
}

}  // namespace

LocalizationData::LocalizationData(const std::vector<std::string>& lines, std::string_view language) {
    if (lines.size() < 2) throw BadData("the line of column types is missing");
    const Cells types = Split(lines[1], separator);
    const auto count = ParseNumber<size_t>(Cell(types, 0));
    if (!count || *count >= types.size()) throw BadData("the second line does not start with its number of types");
    // Column 0 is the key. With two columns to a language, French as block 1 starts at 2 * 1 + 1 =
    // 3.
    const size_t firstColumn = *count * BlockOf(Split(lines[0], separator), language) + 1;

    for (size_t line = 2; line < lines.size(); ++line) {
        const Cells cells = Split(lines[line], separator);
        const std::string key(Trim(cells.front()));
        // A line without a key is skipped before its cells are read, so a blank last line does not
        // throw for having too few.
        for (size_t i = 0; i < *count && !key.empty(); ++i) {
            const std::string type = Cell(types, i + 1);
            const std::string cell = Cell(cells, firstColumn + i);
            const auto value = cell.empty() ? std::nullopt : ValueOf(type, cell);
            // Values are filed by type and key, so two filled columns of the same type in one
            // block clash just as a repeated key does.
            if (value && !data[type].emplace(key, *value).second) throw BadData("\"" + key + "\" occurs twice");
        }
    }
}

LocalizationManager::LocalizationManager() {
    const auto& host = PluginManager::Instance;
    if (host && host->Resources && host->Resources->Localization) {
        Load(*host->Resources->Localization, DeviceInfo::Get().Language());
    }
}

void LocalizationManager::Load(std::string_view table, std::string_view language) {
    constexpr std::string_view kEnglish = "English";
    const auto lines = Split(table, '\n');
    try {
        localizationData_2 = std::make_shared<LocalizationData>(lines, language);
        // Set last, because isReady looks at this pointer alone: if either parse throws, it stays
        // null and lookups never reach the other one.
        defLocalizationData =
            language == kEnglish ? localizationData_2 : std::make_shared<LocalizationData>(lines, kEnglish);
    } catch (const BadData& error) {
        Log::Error("The localisation table cannot be used: {}", error.what());
    }
}

std::string Localized(const std::string& id, const std::string& defValue) {
    const auto& host = PluginManager::Instance;
    return host && host->Localization ? host->Localization->GetText(id, defValue) : defValue;
}

}  // namespace Quorlin::VantorPlugin

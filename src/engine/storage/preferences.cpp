#include "engine/storage/preferences.h"

#include "engine/storage/json.h"
#include "engine/storage/limits.h"

namespace Quorlin {

Preferences::Preferences(Path file) : m_File(std::move(file)) {
    const bool usable = ReadJsonFile(m_File, Limits::kMaxPreferencesBytes, [this](JsonValue root) {
        for (const std::string& key : root.Keys()) {
            const JsonValue value = root[key];
            m_Values[key] = value.IsString() ? Value(value.AsString())
                            : value.IsInt()  ? Value(value.AsInt())
                                             : Value(value.AsFloat());
        }
    });
    if (!usable) m_Values.clear();
}

void Preferences::Store(const std::string& key, Value value) {
    const auto [entry, added] = m_Values.try_emplace(key, value);
    m_Changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::Flush() {
    if (!std::exchange(m_Changed, false)) return;
    JsonWriter json(JsonWriter::Style::Pretty);
    json.Object([&] {
        for (const auto& [key, value] : m_Values) {
            json.Key(key);
            std::visit([&json](const auto& held) { json.Value(held); }, value);
        }
    });
    // A failure is in the log, and the next change tries again with everything.
    (void)Files::Write(m_File, json.Text());
}

}  // namespace Quorlin

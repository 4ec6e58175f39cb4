#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "engine/storage/limits.h"

namespace Quorlin {

Preferences::Preferences(Path file) : m_File(std::move(file)) {
    size_t dropped = 0;
    const bool usable = ReadJsonFile(m_File, Limits::kMaxPreferencesBytes, [&](JsonValue root) {
        for (const std::string& key : root.Keys()) {
            const JsonValue value = root[key];
            try {
                m_Values[key] = value.IsString() ? Value(value.AsString())
                                : value.IsInt()  ? Value(value.AsInt())
                                                 : Value(value.AsFloat());
            } catch (const BadData& error) {
                // One unusable value costs only its own key, not the child's page counts and choices.
                Log::Warning("{}: the value of \"{}\" cannot be used ({}); it is dropped", m_File.string(), key,
                             error.what());
                ++dropped;
            }
        }
    });
    if (!usable) m_Values.clear();
    if (!usable || dropped == 0) return;
    // The original is kept aside as it was, and the usable rest is written in its place at once.
    Files::SetAsideDamaged(m_File, fmt::format("{} of its values cannot be used", dropped));
    m_Changed = true;
    Flush();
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

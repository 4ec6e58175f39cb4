/*
 * Reads typed settings from a TOML file that is parsed once, in the constructor, into a hidden
 * state. Each public `Read` passes its own test and wording to one shared template, which looks
 * the key up, checks the value and notes the key as known. The search for unknown keys compares
 * the table with those notes, so it belongs after the last read.
 */
#include "engine/storage/settings_file.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/storage/limits.h"

namespace Quorlin {

struct SettingsFile::State {
    template <class T>
    void Read(std::string_view key, T& value, std::string_view expected, const auto& isUsable) {
        known.emplace(key);
        const toml::node* node = table.at_path(key).node();
        if (!node) return;
        // A whole number serves as a fraction, but nothing else is converted.
        const auto found = std::is_floating_point_v<T> ? node->value<T>() : node->value_exact<T>();
        // `found` is empty when the type is wrong, so a quoted "30" for a whole number fails here
        // just as one out of range does. The caller's default is overwritten only after both
        // tests.
        if (!found || !isUsable(*found)) {
            throw std::runtime_error(
                fmt::format("{}:{}: {} must be {}", file, node->source().begin.line, key, expected));
        }
        value = *found;
    }

    void WarnOfUnknownKeys(const toml::table& section, const std::string& prefix) const {
        for (const auto& [name, node] : section) {
            // The dotted name is rebuilt on the way down: `provider` inside `[ads]` is looked up
            // as "ads.provider", the form in which callers ask for it.
            const std::string key = prefix + std::string(name.str());
            if (const toml::table* inner = node.as_table()) {
                WarnOfUnknownKeys(*inner, key + ".");
            } else if (!known.contains(key)) {
                Log::Warning("{}:{}: there is no setting {}", file, node.source().begin.line, key);
            }
        }
    }

    std::string file;
    toml::table table;
    std::set<std::string> known;
};

SettingsFile::SettingsFile(const Path& file) : m_State(std::make_unique<State>()) {
    m_State->file = file.string();
    auto [text, damage] = Files::ReadChecked(file, Limits::kMaxSettingsBytes);
    if (!damage.empty()) throw std::runtime_error(fmt::format("{}: {}", m_State->file, damage));
    // Neither text nor damage leaves the table empty, so each later `Read` keeps its default.
    if (!text) return;
    try {
        m_State->table = toml::parse(*text, m_State->file);
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(
            fmt::format("{}:{}: {}", m_State->file, error.source().begin.line, error.description()));
    }
}

// Defined here because the `unique_ptr` can only delete a `State` whose definition is known.
SettingsFile::~SettingsFile() = default;

void SettingsFile::Read(std::string_view key, std::string& value) {
    m_State->Read(key, value, "a text in quotes", [](const std::string&) { return true; });
}

void SettingsFile::Read(std::string_view key, bool& value) {
    m_State->Read(key, value, "true or false", [](bool) { return true; });
}

void SettingsFile::Read(std::string_view key, int& value, int low, int high) {
    // Read in 64 bits, so that 5000000000 reaches the range test and is refused instead of
    // wrapping round in an `int`.
    int64_t wide = value;
    m_State->Read(key, wide, fmt::format("a whole number from {} to {}", low, high),
                  [&](int64_t n) { return n >= low && n <= high; });
    value = static_cast<int>(wide);
}

void SettingsFile::Read(std::string_view key, float& value, float low, float high) {
    double wide = value;
    m_State->Read(key, wide, fmt::format("a number from {} to {}", low, high),
                  [&](double n) { return n >= low && n <= high; });
    value = static_cast<float>(wide);
}

std::optional<size_t> SettingsFile::ReadIndex(std::string_view key, const std::vector<std::string>& choices) {
    std::optional<size_t> index;
    std::string text;
    m_State->Read(key, text, fmt::format("one of \"{}\"", fmt::join(choices, "\", \"")),
                  [&](const std::string& choice) {
                      // The test also records the place: with the choices a, b and c, "b" gives 1.
                      // An unknown text gives the list's size, fails the test and throws, while an
                      // absent key never gets here and leaves the index empty.
                      index = std::ranges::find(choices, choice) - choices.begin();
                      return *index < choices.size();
                  });
    return index;
}

void SettingsFile::WarnOfUnknownKeys() const { m_State->WarnOfUnknownKeys(m_State->table, ""); }

}  // namespace Quorlin

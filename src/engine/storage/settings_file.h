#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/files.h"

namespace Quorlin {

/// A TOML file of settings with dotted keys ("ads.provider"). A `Read` leaves its value, the default, as it is when
/// the key is absent. A syntax error or an unusable value throws `std::runtime_error` naming file, line and key.
class SettingsFile {
public:
    /// A file that does not exist has no keys.
    explicit SettingsFile(const Path& file);
    ~SettingsFile();

    void Read(std::string_view key, std::string& value);
    void Read(std::string_view key, bool& value);
    void Read(std::string_view key, int& value, int low, int high);
    void Read(std::string_view key, float& value, float low, float high);

    /// A text that is one of `choices`; the value is the enumerator at its place in that list.
    template <class Enum>
    void ReadChoice(std::string_view key, Enum& value, const std::vector<std::string>& choices) {
        if (const auto index = ReadIndex(key, choices)) value = static_cast<Enum>(*index);
    }

    /// Warns of every key that no `Read` has asked for, which is probably misspelt.
    void WarnOfUnknownKeys() const;

private:
    struct State;
    std::optional<size_t> ReadIndex(std::string_view key, const std::vector<std::string>& choices);

    std::unique_ptr<State> m_State;
};

}  // namespace Quorlin

#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/service.h"
#include "engine/storage/files.h"

namespace Quorlin {

/// The key-value store: one JSON object, written at the end of a frame that changed it. A value of another type than
/// the one asked for counts as missing.
class Preferences : public Service<Preferences> {
public:
    explicit Preferences(Path file);

    static bool Has(const std::string& key) { return Get().m_Values.contains(key); }
    static int GetInt(const std::string& key, int fallback = 0) { return Read(key, fallback); }
    static std::string GetString(const std::string& key, std::string fallback = "") {
        return Read(key, std::move(fallback));
    }

    static void SetInt(const std::string& key, int value) { Get().Store(key, value); }
    static void SetFloat(const std::string& key, float value) { Get().Store(key, value); }
    static void SetString(const std::string& key, std::string value) { Get().Store(key, std::move(value)); }
    static void Delete(const std::string& key) { Get().m_Changed |= Get().m_Values.erase(key) > 0; }

    /// Writes the file if anything changed.
    void Flush();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    static T Read(const std::string& key, T fallback) {
        const auto entry = Get().m_Values.find(key);
        const T* value = entry == Get().m_Values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    void Store(const std::string& key, Value value);

    Path m_File;
    std::map<std::string, Value> m_Values;
    bool m_Changed = false;
};

}  // namespace Quorlin

#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Quorlin {

inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// The text up to the first `separator`, or all of it.
inline std::string Before(std::string_view text, char separator) {
    return std::string(text.substr(0, text.find(separator)));
}

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text, std::string_view blanks = " \t\r\n");
/// Of the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view piece, std::string_view replacement);
/// The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
/// A type's name as it is written in the code, without the project's namespace.
std::string TypeName(const std::type_info& type);

/// The number that makes up the whole of `text`.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Quorlin

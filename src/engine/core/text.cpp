/*
 * Small string helpers: cutting, trimming, lowercasing and replacing text, repairing UTF-8 and
 * naming types. They keep no state and report bad input through their result instead of failing.
 * `ValidUtf8` walks the text one sequence at a time, with `SequenceLength` judging what stands at
 * the front. `TypeName` relies on `ReplaceAll` to strip scopes.
 */
#include "engine/core/text.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace Quorlin {

// "a,,b" gives "a", "" and "b"; empty text gives one empty piece, so the result never has zero
// entries.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
    const size_t first = text.find_first_not_of(blanks);
    // For " ab " `first` is 1 and the last kept index is 2, so the length is 2 + 1 - 1 = 2. The
    // result points into the caller's text and lives no longer than that.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string ReplaceAll(std::string text, std::string_view piece, std::string_view replacement) {
    // The search resumes behind the inserted text, so a replacement that contains `piece` is not
    // replaced again. `piece` must not be empty, as an empty one matches everywhere.
    for (size_t at = text.find(piece); at != text.npos; at = text.find(piece, at + replacement.size())) {
        text.replace(at, piece.size(), replacement);
    }
    return text;
}

namespace {

/// The length of the well-formed UTF-8 sequence that `text` starts with, or 0.
size_t SequenceLength(std::string_view text) {
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(text[at]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80) return 1;
    // The second byte's range also rules out overlong forms, surrogates and code points beyond U+10FFFF.
    struct Form {
        uint8_t firstLead, lastLead, low, high;
        size_t length;
    };
    constexpr Form kForms[]{{0xc2, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3}, {0xe1, 0xec, 0x80, 0xbf, 3},
                            {0xed, 0xed, 0x80, 0x9f, 3}, {0xee, 0xef, 0x80, 0xbf, 3}, {0xf0, 0xf0, 0x90, 0xbf, 4},
                            {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4}};
    for (const Form& form : kForms) {
        if (lead < form.firstLead || lead > form.lastLead) continue;
        // The size is tested first, which keeps `byte(1)` and the loop below inside the text. The
        // bytes e0 80 80 fail here, since after e0 the second must be at least a0.
        if (text.size() < form.length || byte(1) < form.low || byte(1) > form.high) return 0;
        for (size_t at = 2; at < form.length; ++at) {
            if ((byte(at) & 0xc0) != 0x80) return 0;
        }
        return form.length;
    }
    // Leads 80 to c1 and f5 to ff fit no form.
    return 0;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const size_t length = SequenceLength(text);
        valid += length > 0 ? text.substr(0, length) : "\xef\xbf\xbd";
        // A bad byte is skipped alone, so a sequence cut short after two bytes yields two
        // replacement characters and a good one right behind it survives.
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return valid;
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence `std::free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? readable.get() : type.name();
    for (const std::string_view scope : {"Quorlin::", "(anonymous namespace)::"}) name = ReplaceAll(name, scope, "");
    return name;
}

}  // namespace Quorlin

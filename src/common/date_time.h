#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "common/extensions.h"

namespace Quorlin {

/// A moment in UTC, to the second.
using DateTime = std::chrono::sys_seconds;

/// The wall clock, for records. Whatever moves on screen goes by `Time`.
inline DateTime UtcNow() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

/// "2024-02-29T13:05:09Z", and back; only that form is read.
std::string ToIso8601(DateTime time);
std::optional<DateTime> ParseIso8601(const std::string& text);

}  // namespace Quorlin

namespace Quorlin::inline Library::inline Extensions::DateTimeExtension {

/// Drops any part of a second.
template <class Duration>
int64_t ToUnixTime(std::chrono::sys_time<Duration> dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}
inline DateTime FromUnixTime(int64_t unixTime) { return DateTime(std::chrono::seconds(unixTime)); }
DateTime FromUnixTime(std::string_view unixTime, DateTime defaultTime);

}  // namespace Quorlin::Library::Extensions::DateTimeExtension

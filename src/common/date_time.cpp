/*
 * Converts UTC moments to and from ISO 8601 text, and reads Unix seconds from text. Parsing checks
 * itself by formatting its result again.
 */
#include "common/date_time.h"

#include <fmt/core.h>

#include <ctime>

#include "engine/core/text.h"

namespace Quorlin {

std::string ToIso8601(DateTime time) {
    // Rounds down, not towards zero, so the time of day is never negative: one second before 1970
    // gives 1969-12-31 and 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseIso8601(const std::string& text) {
    std::tm fields{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields)) return std::nullopt;
    // `timegm` reads the fields as UTC and carries surplus days over: 2023-02-30 becomes 2 March.
    const DateTime time = DateTimeExtension::FromUnixTime(timegm(&fields));
    // The way back differs for a day that does not exist, and for a text with more behind it.
    return ToIso8601(time) == text ? std::optional(time) : std::nullopt;
}

DateTime DateTimeExtension::FromUnixTime(std::string_view unixTime, DateTime defaultTime) {
    const auto seconds = ParseNumber<int64_t>(Trim(unixTime));
    return seconds ? FromUnixTime(*seconds) : defaultTime;
}

}  // namespace Quorlin

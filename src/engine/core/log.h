#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log goes to standard error. Only warnings and errors show until `SetVerbose`. Any thread may write to it.
namespace Quorlin::Log {

enum class Level { Debug, Info, Warning, Error };

void SetVerbose(bool verbose);
bool Shows(Level level);
void Write(Level level, std::string_view line);

/// Hands every line that shows to `listener` too; an empty function ends that.
void Listen(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void At(Level level, fmt::format_string<Args...> format, Args&&... args) {
    if (Shows(level)) Write(level, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    At(Level::Debug, format, std::forward<Args>(args)...);
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    At(Level::Info, format, std::forward<Args>(args)...);
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    At(Level::Warning, format, std::forward<Args>(args)...);
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    At(Level::Error, format, std::forward<Args>(args)...);
}

/// For a mistake in the program, never for bad input: logs it and aborts.
[[noreturn]] void Fatal(std::string_view reason);

}  // namespace Quorlin::Log

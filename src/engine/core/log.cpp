/*
 * Sends lines to standard error and to an optional listener. The level is tested before a message
 * is formatted, not in `Write`, which puts out whatever it is given. One mutex covers both the
 * logger and the listener.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <atomic>
#include <mutex>

namespace Quorlin::Log {
namespace {

std::atomic<bool> g_Verbose = false;
std::mutex g_Mutex;
std::function<void(Level, std::string_view)> g_Listener;

spdlog::logger MakeLogger() {
    spdlog::logger logger("quorlin", std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger.set_pattern("%n: %l: %v");
    logger.set_level(spdlog::level::debug);
    return logger;
}

}  // namespace

void SetVerbose(bool verbose) { g_Verbose = verbose; }

bool Shows(Level level) { return g_Verbose || level >= Level::Warning; }

void Write(Level level, std::string_view line) {
    // Indexed by `Level`, so the order must match that enum.
    static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                        spdlog::level::err};
    // Its sink does no locking of its own, hence the lock below.
    static spdlog::logger logger = MakeLogger();
    const std::scoped_lock lock(g_Mutex);
    logger.log(kLevels[static_cast<size_t>(level)], spdlog::string_view_t(line.data(), line.size()));
    // Runs with the lock held, so a listener must neither write to the log nor call `Listen`.
    if (g_Listener) g_Listener(level, line);
}

void Listen(std::function<void(Level, std::string_view)> listener) {
    const std::scoped_lock lock(g_Mutex);
    g_Listener = std::move(listener);
}

void Fatal(std::string_view reason) {
    Write(Level::Error, reason);
    std::abort();
}

}  // namespace Quorlin::Log

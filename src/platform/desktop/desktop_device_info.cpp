/*
 * Gathers facts about the computer from kernel files, system calls and the renderer, and derives
 * the language's English name from the locale variables. A missing fact does not fail the whole:
 * text becomes "Unknown" and graphics memory becomes 0.
 */
#include "platform/desktop/desktop_device_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/core/text.h"
#include "engine/render/renderer.h"

namespace Quorlin {
namespace {

constexpr const char* kUnknown = "Unknown";

/// What follows the colon on the first line that starts with `key`; for an empty key, the first line.
std::string SystemFact(const char* file, std::string_view key = "") {
    // A file that cannot be opened yields no lines, so it ends in kUnknown like a missing key.
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // With the key "model name", the line "model name : Some CPU" gives "Some CPU". If the
        // line has no colon, npos + 1 wraps to 0 and the whole line is used.
        if (line.starts_with(key)) return std::string(Trim(line.substr(key.empty() ? 0 : line.find(':') + 1)));
    }
    return kUnknown;
}

}  // namespace

DeviceInfo::Hardware DesktopDeviceInfo::DescribeHardware() const {
    // Both memory sizes start out in bytes: 4194304 pages of 4096 bytes come to 16384.
    constexpr int64_t kMegabyte = 1 << 20;
    // Zeroed first, so the names are empty strings if uname fails.
    utsname system{};
    uname(&system);
    const auto graphicsBytes = ParseNumber<int64_t>(SystemFact("/sys/class/drm/card0/device/mem_info_vram_total"));
    return {
        .model = SystemFact("/sys/class/dmi/id/product_name"),
        .type = "Desktop",
        .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
        .processor = SystemFact("/proc/cpuinfo", "model name"),
        .graphicsDevice = Renderer::DeviceName(),
        .memoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte),
        .graphicsMemoryMb = static_cast<int>(graphicsBytes.value_or(0) / kMegabyte),
    };
}

std::string DesktopDeviceInfo::Language() const {
    static const std::map<std::string, std::string> kNames{
        {"C", "English"},   {"POSIX", "English"}, {"ar", "Arabic"},    {"cs", "Czech"},   {"da", "Danish"},
        {"de", "German"},   {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"}, {"fi", "Finnish"},
        {"fr", "French"},   {"hi", "Hindi"},      {"hu", "Hungarian"}, {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"},   {"nb", "Norwegian"},  {"nl", "Dutch"},     {"pl", "Polish"},  {"pt", "Portuguese"},
        {"ro", "Romanian"}, {"ru", "Russian"},    {"sv", "Swedish"},   {"tr", "Turkish"}, {"uk", "Ukrainian"},
        {"zh", "Chinese"}};
    // The usual order of precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty
    // variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || *locale == '\0') continue;
        // The encoding is cut off first and then the country: "pt_BR.UTF-8" becomes "pt_BR" and
        // then "pt". The first variable that is set decides, even when its language is not in the
        // table.
        const auto name = kNames.find(Before(Before(locale, '.'), '_'));
        return name == kNames.end() ? kUnknown : name->second;
    }
    // With no variable set, the C locale applies, which counts as English.
    return kNames.at("C");
}

}  // namespace Quorlin

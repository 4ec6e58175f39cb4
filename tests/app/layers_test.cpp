#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "platform/desktop/folders.h"

namespace Quorlin {
namespace {

/// A folder may include its own headers and those of a lower rank. The engine's folders are topics, not layers: they
/// include each other freely, and only the engine as a whole has a rank.
std::pair<std::string_view, int> LayerOf(std::string_view path) {
    constexpr std::pair<std::string_view, int> kLayers[]{
        {"engine/", 0},  {"platform/", 1},   {"common/", 2},    {"ads/", 3},   {"plugin/", 3}, {"frame/", 4},
        {"drawing/", 5}, {"activities/", 6}, {"minigames/", 6}, {"shell/", 7}, {"app/", 8}};
    for (const auto& layer : kLayers) {
        if (path.starts_with(layer.first)) return layer;
    }
    throw std::runtime_error(std::string(path) + " is in no layer");
}

/// The desktop's forms of the device services are chosen in one place, so that another device replaces only that.
bool MayIncludeDesktop(std::string_view path) {
    return path.starts_with("app/") || path.starts_with("platform/desktop/");
}

TEST(LayersTest, IncludesPointOneWayAndOnlyTheWiringNamesTheDesktop) {
    constexpr std::string_view kInclude = "#include \"";
    const Path sources = std::filesystem::canonical(Folders::Content()).parent_path() / "src";
    for (const Path& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (!file.has_extension()) continue;
        const std::string path = file.lexically_relative(sources).string();
        const auto own = LayerOf(path);
        for (const std::string& line : Split(*Files::Read(file), '\n')) {
            if (!line.starts_with(kInclude)) continue;
            const std::string_view included = std::string_view(line).substr(kInclude.size());
            const auto layer = LayerOf(included);
            EXPECT_TRUE(layer == own || layer.second < own.second) << file << ": " << line;
            EXPECT_TRUE(!included.starts_with("platform/desktop/") || MayIncludeDesktop(path)) << file << ": " << line;
        }
    }
}

}  // namespace
}  // namespace Quorlin

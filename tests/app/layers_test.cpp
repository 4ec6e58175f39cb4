#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "platform/desktop/folders.h"

namespace Quorlin {
namespace {

/// A folder may include its own headers and those of a lower rank.
std::pair<std::string_view, int> LayerOf(std::string_view path) {
    constexpr std::pair<std::string_view, int> kLayers[]{
        {"engine/", 0},  {"platform/", 1},   {"frame/common/", 2}, {"ads/", 3},   {"plugin/", 3}, {"frame/", 4},
        {"drawing/", 5}, {"activities/", 6}, {"minigames/", 6},    {"shell/", 7}, {"app/", 8}};
    for (const auto& layer : kLayers) {
        if (path.starts_with(layer.first)) return layer;
    }
    throw std::runtime_error(std::string(path) + " is in no layer");
}

TEST(LayersTest, IncludesPointOneWay) {
    constexpr std::string_view kInclude = "#include \"";
    const Path sources = std::filesystem::canonical(Folders::Content()).parent_path() / "src";
    for (const Path& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (!file.has_extension()) continue;
        const auto own = LayerOf(file.lexically_relative(sources).string());
        for (const std::string& line : Split(*Files::Read(file), '\n')) {
            if (!line.starts_with(kInclude)) continue;
            const auto included = LayerOf(line.substr(kInclude.size()));
            EXPECT_TRUE(included == own || included.second < own.second) << file << ": " << line;
        }
    }
}

}  // namespace
}  // namespace Quorlin

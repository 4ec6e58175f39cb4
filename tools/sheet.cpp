// quorlin-sheet: a contact sheet of the catalogue's pictures, drawn by the app's own rasteriser.

#include <CLI/CLI.hpp>

#include "engine/content/catalogue.h"
#include "engine/core/log.h"

using namespace Quorlin;

int main(int argc, char** argv) try {
    std::string content = "content";
    std::string out = "sheet.png";
    int tile = 256;
    int columns = 6;
    std::vector<std::string> prefixes{""};
    CLI::App options("Draws pictures of the catalogue side by side and lists their addresses.");
    options.add_option("--content", content, "The content folder");
    options.add_option("--out", out, "The PNG file to write");
    options.add_option("--tile", tile, "Pixels for each picture")->check(CLI::Range(16, 2048));
    options.add_option("--columns", columns, "Pictures in a row")->check(CLI::Range(1, 32));
    options.add_option("prefixes", prefixes, "Only addresses that begin with one of these");
    CLI11_PARSE(options, argc, argv);

    Catalogue catalogue(content);
    std::vector<Sprite> sprites;
    for (const auto& entry : catalogue.Entries()) {
        const auto chosen = [&](const std::string& prefix) { return entry.address.starts_with(prefix); };
        if (!entry.IsPicture() || std::ranges::none_of(prefixes, chosen)) continue;
        sprites.push_back(catalogue.LoadSprite(entry.address));
        fmt::print("{}{}", entry.address, sprites.size() % columns == 0 ? "\n" : "  ");
    }
    fmt::print("\n");

    const int count = static_cast<int>(sprites.size());
    Bitmap sheet(Size(columns, std::max(1, (count + columns - 1) / columns)) * tile, Color::Hex(0x140d33).ToRgba());
    for (int i = 0; i < count; ++i) {
        if (sprites[i]) sheet.Overlay(sprites[i]->Rasterise(tile), Size(i % columns, i / columns) * tile);
    }
    return Files::Write(out, sheet.EncodePng()) ? 0 : 1;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}

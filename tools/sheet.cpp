// quorlin-sheet: a contact sheet of the catalogue's pictures, drawn by the app's own rasteriser, or of screenshots.

#include <CLI/CLI.hpp>

#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "engine/storage/limits.h"

using namespace Quorlin;

namespace {

/// Lays the pictures out in rows of `columns`, each in a cell of `cell` pixels, scaled to fit it without stretching.
Bitmap Sheet(const std::vector<std::optional<Bitmap>>& pictures, int columns, Size cell, int gap) {
    const int count = static_cast<int>(pictures.size());
    // Rounds up: 7 pictures in 6 columns give (7 + 5) / 6 = 2 rows. An empty list still gets one
    // row, so the sheet keeps a height.
    const int rows = std::max(1, (count + columns - 1) / columns);
    Bitmap sheet(Size(columns * (cell.x + gap) + gap, rows * (cell.y + gap) + gap), Color::Hex(0x140d33).ToRgba());
    for (int i = 0; i < count; ++i) {
        // A missing picture leaves its cell in the background colour, and the later ones keep
        // their places.
        if (!pictures[i]) continue;
        const Bitmap& picture = *pictures[i];
        // The smaller ratio makes both sides fit: 512 by 256 in a square cell of 256 gives
        // min(0.5, 1), hence 256 by 128.
        const float scale = std::min(static_cast<float>(cell.x) / static_cast<float>(picture.Width()),
                                     static_cast<float>(cell.y) / static_cast<float>(picture.Height()));
        // A very thin picture could round to zero pixels on its short side, so each side keeps at
        // least one.
        const Size size(std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.Width()) * scale))),
                        std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.Height()) * scale))));
        // The remainder picks the column and the quotient the row; half of the spare space centres
        // the picture. The 256 by 128 example moves 64 pixels along y within its cell.
        const Size corner(gap + (i % columns) * (cell.x + gap) + (cell.x - size.x) / 2,
                          gap + (i / columns) * (cell.y + gap) + (cell.y - size.y) / 2);
        // A picture that already has the right size is laid down without resampling.
        sheet.Overlay(size == picture.Dimensions() ? picture : picture.Scaled(size), corner);
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string content = "content";
    std::string out = "sheet.png";
    int tile = 256;
    int columns = 6;
    bool shots = false;
    std::vector<std::string> names{""};
    CLI::App options("Draws pictures of the catalogue side by side and lists their addresses, or lays out PNG files.");
    options.add_option("--content", content, "The content folder");
    options.add_option("--out", out, "The PNG file to write");
    options.add_option("--tile", tile, "Pixels for each picture, or the width of each file's cell")
        ->check(CLI::Range(16, 2048));
    options.add_option("--columns", columns, "Pictures in a row")->check(CLI::Range(1, 32));
    options.add_flag("--shots", shots, "Lay out the PNG files named, each at the shape of the first");
    options.add_option("names", names, "Only addresses that begin with one of these, or the files to lay out");
    CLI11_PARSE(options, argc, argv);

    std::vector<std::optional<Bitmap>> pictures;
    Size cell(tile, tile);
    if (shots) {
        for (const std::string& file : names) {
            const auto bytes = Files::Read(file);
            // A file that cannot be read or decoded keeps an empty place in the list and is
            // logged, and the others are still laid out.
            pictures.push_back(bytes ? Bitmap::Decode(*bytes, Limits::kMaxForeignSide) : std::nullopt);
            if (!pictures.back()) Log::Error("{} is no picture", file);
        }
        // The first file that decodes sets the shape of all cells: 1920 by 1080 at a tile of 256
        // gives a height of 256 * 1080 / 1920 = 144. When none decodes, the cells stay square.
        const auto first = std::ranges::find_if(pictures, [](const auto& picture) { return picture.has_value(); });
        if (first != pictures.end()) cell.y = tile * (*first)->Height() / (*first)->Width();
    } else {
        Catalogue catalogue(content);
        for (const auto& entry : catalogue.Entries()) {
            const auto chosen = [&](const std::string& prefix) { return entry.address.starts_with(prefix); };
            if (!entry.IsPicture() || std::ranges::none_of(names, chosen)) continue;
            const auto sprite = catalogue.LoadSprite(entry.address);
            // A sprite that fails to load still takes a place, so the addresses printed below line
            // up with the cells of the sheet.
            pictures.push_back(sprite ? std::optional(sprite->Rasterise(tile)) : std::nullopt);
            // The size already counts this picture, so with 6 columns the line breaks after the
            // 6th address, as the row does.
            fmt::print("{}{}", entry.address, pictures.size() % columns == 0 ? "\n" : "  ");
        }
        fmt::print("\n");
    }
    // Files get a gap of a sixteenth of the tile, 16 pixels at 256, while catalogue pictures
    // touch. The exit code tells only whether the sheet was written; pictures that failed to load
    // do not change it.
    return Files::Write(out, Sheet(pictures, columns, cell, shots ? tile / 16 : 0).EncodePng()) ? 0 : 1;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}

/*
 * Turns the command line into an `Options`, or into the exit code to end with. The mode passed in
 * decides which flags exist beside the common ones: the scripted driver can set the seed, skip
 * drawing or open a window, while the app proper can fill the display. CLI11 writes what it parses
 * into the local `options` through references, so a flag that is absent leaves the default in
 * place.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <random>

#include "engine/core/text.h"

namespace Quorlin {
namespace {

Size ParseSize(const std::string& text) {
    constexpr int kSmallest = 90, kLargest = 4096;
    const auto sides = Split(text, 'x');
    const Size size = sides.size() == 2
                          ? Size{ParseNumber<int>(sides[0]).value_or(0), ParseNumber<int>(sides[1]).value_or(0)}
                          : Size(0);
    // A side that does not parse counts as 0, and so does a text without exactly two parts, so
    // this one range test catches them all: "540x960" passes, while "80x960" is raised to 90x960
    // by the clamp, differs, and throws.
    if (size != glm::clamp(size, kSmallest, kLargest)) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallest, kLargest));
    }
    return size;
}

}  // namespace

std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv, Window::Mode mode) {
    // Taken from the argument, since `--window` and `--fullscreen` change `options.mode` during
    // parsing.
    const bool scripted = mode == Window::Mode::OffScreen;
    Options options;
    options.mode = mode;

    CLI::App parser(scripted ? "Plays Quorlin off screen by the script on standard input; see docs/play.md."
                             : "Quorlin: drawing and colouring with glowing strokes.");
    parser.set_version_flag("--version", "Quorlin " QUORLIN_VERSION);
    parser.add_option("--data-dir", options.dataFolder, "Where pages and preferences are kept")->type_name("FOLDER");
    parser.add_option("--gallery-dir", options.galleryFolder, "Where the camera button saves pictures")
        ->type_name("FOLDER");
    parser.add_option("--config", options.settingsFile, "The settings file")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size (540x960)")
        ->type_name("WxH");
    parser.add_flag_callback(
        "--verbose", [] { Log::SetVerbose(true); }, "Show the whole log");
    if (scripted) {
        parser.add_option("--seed", options.seed, "Seeds chance and the monkey");
        parser.add_flag_callback(
            "--no-draw", [&] { options.drawsEveryFrame = false; }, "Draw only for shots, which is quicker");
        parser.add_flag_callback(
            "--window", [&] { options.mode = Window::Mode::Windowed; }, "Play in a real window, with sound");
    } else {
        // A scripted run starts from the fixed default instead, unless `--seed` is given.
        options.seed = std::random_device()();
        parser.add_flag_callback(
            "--fullscreen", [&] { options.mode = Window::Mode::Fullscreen; }, "Fill the display");
    }

    try {
        parser.parse(argc, argv);
        return options;
    } catch (const CLI::Success& request) {
        // `CLI::Success` derives from `CLI::ParseError`, so this handler has to come before the
        // next one.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        // The error thrown by `ParseSize` lands here too.
        Log::Error("{} (try --help)", error.what());
        return 2;
    }
}

}  // namespace Quorlin

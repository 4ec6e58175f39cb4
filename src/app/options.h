#pragma once

#include <variant>

#include "frame/app_data.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/window.h"

namespace Quorlin {

/// How the app is started.
struct Options {
    Path dataFolder = Folders::Data();
    Path galleryFolder = Folders::Gallery();
    Path settingsFile = Folders::SettingsFile();
    Size size{540, 960};
    /// Off screen, the app also plays no sound.
    Window::Mode mode = Window::Mode::Windowed;
    uint64_t seed = 1;
    /// Only off screen: whether frames that nobody asks to see are drawn too.
    bool drawsEveryFrame = true;
    std::string firstScene = AppData::Intro;
};

/// Reads the command line of the app, or of the scripted driver with `Window::Mode::OffScreen`. Gives an exit code
/// instead when the program should end: after help or the version, or after one line about a mistake.
std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv, Window::Mode mode);

}  // namespace Quorlin

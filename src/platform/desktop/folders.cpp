/*
 * Works out the app's paths from the XDG variables, with the customary places under the home
 * folder as fallbacks. Paths are only put together here; no folder is created.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>

#include "engine/core/text.h"
#include "engine/storage/limits.h"

namespace Quorlin::Folders {
namespace {

Path FromEnvironment(const char* variable, const Path& fallback) {
    const char* value = std::getenv(variable);
    // An empty or relative value counts as unset, so the result does not hang on the working
    // directory unless the fallback does.
    return value && Path(value).is_absolute() ? value : fallback;
}

Path Home() { return FromEnvironment("HOME", "."); }

Path Config() { return FromEnvironment("XDG_CONFIG_HOME", Home() / ".config"); }

Path Pictures() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    for (const std::string& line :
         Split(Files::Read(Config() / "user-dirs.dirs", Limits::kMaxSystemTextBytes).value_or(""), '\n')) {
        // The line XDG_PICTURES_DIR="$HOME/Images" gives $HOME/Images once the key and the closing
        // quote are cut off, and then the home folder is put in. A missing file reads as empty and
        // leads to the default below.
        if (line.starts_with(kKey)) return ReplaceAll(Before(line.substr(kKey.size()), '"'), "$HOME", Home().string());
    }
    return Home() / "Pictures";
}

}  // namespace

Path Data() { return FromEnvironment("XDG_DATA_HOME", Home() / ".local/share") / "quorlin"; }

Path SettingsFile() { return Config() / "quorlin/settings.toml"; }

Path Gallery() { return FromEnvironment("XDG_PICTURES_DIR", Pictures()) / "Quorlin"; }

Path Content() {
    // The link names the running program itself, wherever it was started from. For
    // /opt/app/bin/quorlin the choices are /opt/app/bin/content and then
    // /opt/app/share/quorlin/content.
    const Path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return Files::Exists(beside / "content") ? beside / "content" : beside.parent_path() / "share/quorlin/content";
}

Path FontFile() { return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"; }

}  // namespace Quorlin::Folders

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using StartTest = AppTest;

TEST_F(StartTest, BadInputGivesOneClearLineAndAFailingExit) {
    const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    WriteFile(Folder() / "syntax.toml", "\n[device\n");
    WriteFile(Folder() / "type.toml", "[device]\n\nar = 3\n");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"quorlin", "xvfb-run"},
        {"quorlin --colour", "--colour"},
        {"quorlin --size 5x", "WIDTHxHEIGHT"},
        {"quorlin --config absent.toml", "absent.toml"},
        {"quorlin --config syntax.toml", "syntax.toml:2"},
        {"quorlin --config type.toml", "type.toml:3: device.ar must be"},
        {"quorlin-play --data-dir type.toml/data", "cannot make the data folder"},
        {"quorlin-play", "line 1: tap Nothing: \"Nothing\" is missing"},
    };
    for (const auto& [command, expected] : cases) {
        const int status =
            std::system(fmt::format("cd '{0}' && echo tap Nothing | env -u DISPLAY -u WAYLAND_DISPLAY -u "
                                    "SDL_VIDEODRIVER XDG_DATA_HOME='{0}' XDG_CONFIG_HOME='{0}' '{1}'/{2} 2>log",
                                    Folder().string(), programs.string(), command)
                            .c_str());
        const std::string log = Files::Read(Folder() / "log").value_or("");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) > 0 && WEXITSTATUS(status) < 3) << command;
        EXPECT_THAT(log, testing::HasSubstr(expected));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    }
}

}  // namespace
}  // namespace Quorlin

/*
 * Runs the built programs through the shell with bad options, settings, catalogues and commands.
 * The test first lays out the bad files in its own folder, then starts each program from there and
 * reads the log that its error output went to. Each case must end with status 1 or 2 and a single
 * line that holds the expected words.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/core/text.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using StartTest = AppTest;

TEST_F(StartTest, BadInputGivesOneClearLineAndAFailingExit) {
    const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Each fault comes after an empty line, so a message with the right line number must have
    // counted the empty line too.
    WriteFile(Folder() / "syntax.toml", "\n[device\n");
    WriteFile(Folder() / "type.toml", "[device]\n\nar = 3\n");
    // Nothing writes to the pipe, so a plain open for reading would wait without end.
    ASSERT_EQ(mkfifo((Folder() / "pipe.toml").c_str(), 0666), 0);
    // The app beside a catalogue that was cut before the address that the first screen needs, and beside an empty one.
    const Path content = programs / "content";
    // The second value counts down below: 200 keeps the first 200 lines, 0 keeps none.
    for (auto [name, lines] : {std::pair("cut", 200), std::pair("empty", 0)}) {
        Files::CreateFolder(Folder() / name / "content");
        std::filesystem::copy_file(programs / "quorlin-play", Folder() / name / "quorlin-play");
        for (const auto& entry : std::filesystem::directory_iterator(content)) {
            std::filesystem::create_symlink(entry.path(), Folder() / name / "content" / entry.path().filename());
        }
        // The link goes first, so that the write below cannot reach the real catalogue through it.
        std::filesystem::remove(Folder() / name / "content/catalogue.txt");
        std::string kept;
        for (const std::string& line : Split(*Files::Read(content / "catalogue.txt"), '\n')) {
            if (lines-- > 0) kept += line + "\n";
        }
        WriteFile(Folder() / name / "content/catalogue.txt", kept);
    }
    const std::vector<std::pair<std::string, std::string>> cases{
        {"quorlin", "xvfb-run"},
        {"quorlin --colour", "--colour"},
        {"quorlin --size 5x", "WIDTHxHEIGHT"},
        {"quorlin --config absent.toml", "absent.toml"},
        {"quorlin --config syntax.toml", "syntax.toml:2"},
        {"quorlin --config type.toml", "type.toml:3: device.ar must be"},
        {"quorlin --config pipe.toml", "pipe.toml: it is not a file"},
        {"./cut/quorlin-play", "cut/content/catalogue.txt has no address \"ProgressTile\""},
        {"./empty/quorlin-play", "empty/content/catalogue.txt has no address \"ProgressTile\""},
        {"quorlin-play --data-dir type.toml/data", "cannot make the data folder"},
        {"quorlin-play", "line 1: tap Nothing: \"Nothing\" is missing"},
    };
    for (const auto& [command, expected] : cases) {
        const int status = std::system(
            fmt::format("cd '{0}' && echo tap Nothing | env -u DISPLAY -u WAYLAND_DISPLAY -u "
                        "SDL_VIDEODRIVER XDG_DATA_HOME='{0}' XDG_CONFIG_HOME='{0}' {1}{2} 2>log",
                        Folder().string(), command.starts_with("./") ? "" : "'" + programs.string() + "'/", command)
                .c_str());
        const std::string log = Files::Read(Folder() / "log").value_or("");
        // A program ended by a signal fails the first check, and one that cannot be found gives
        // 127, which fails the last.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) > 0 && WEXITSTATUS(status) < 3) << command;
        EXPECT_THAT(log, testing::HasSubstr(expected));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    }
}

}  // namespace
}  // namespace Quorlin

#include <sys/resource.h>

#include <csignal>

#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using StorageTest = AppTest;

TEST_F(StorageTest, AWriteThatRunsOutOfRoomLeavesTheEarlierFileAndNothingElse) {
    const Path file = Folder() / "pages/page.json";
    WriteFile(file, "earlier");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{100'000, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = Files::Write(file, std::string(200'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(written);
    EXPECT_TRUE(TookProblem("Cannot write"));
    EXPECT_EQ(Files::Read(file), "earlier");
    EXPECT_EQ(FilesIn(file.parent_path()), std::vector{file});
}

TEST_F(StorageTest, ADamagedFileThatCannotBeSetAsideIsNeitherReplacedNorDeleted) {
    // The name has no room for a further ending.
    const Path file = Folder() / std::string(250, 'p');
    WriteFile(file, "damaged");
    Files::SetAsideDamaged(file, "it is cut short");

    EXPECT_FALSE(Files::Write(file, "new"));
    EXPECT_FALSE(Files::Remove(file));
    EXPECT_TRUE(TookProblem("cannot be set aside"));
    EXPECT_EQ(Files::Read(file), "damaged");
}

TEST_F(StorageTest, PreferencesOutlastTheRunAndAValueOfAnotherTypeCountsAsMissing) {
    Start();
    Preferences::SetInt("Pages", 11);
    Preferences::SetString("Sound", "OFF");
    Preferences::SetString("Gone", "soon");
    Preferences::Delete("Gone");
    Start();
    EXPECT_EQ(Preferences::GetInt("Pages"), 11);
    EXPECT_EQ(Preferences::GetString("Sound"), "OFF");
    EXPECT_EQ(Preferences::GetInt("Sound", 10), 10);
    EXPECT_FALSE(Preferences::Has("Gone"));
}

TEST_F(StorageTest, EveryDamagedPreferencesFileIsKeptAndTheAppStarts) {
    const std::vector<std::string> damaged{"", R"({"Pages": 1)", "[1]", R"({"Pages": 11, "Odd": []})",
                                           std::string(200'000, '[')};
    for (const std::string& text : damaged) {
        WriteFile(DataFolder() / "preferences.json", text);
        Start();
        EXPECT_TRUE(TookProblem("is damaged"));
        EXPECT_FALSE(Preferences::Has("Pages"));
    }
    std::multiset<std::string> kept;
    for (const Path& file : FilesIn(DataFolder())) {
        if (file.extension() == ".damaged") kept.insert(*Files::Read(file));
    }
    EXPECT_TRUE(kept == std::multiset(damaged.begin(), damaged.end()));
}

}  // namespace
}  // namespace Quorlin

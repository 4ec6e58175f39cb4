#include <sys/resource.h>

#include <csignal>

#include "engine/storage/json.h"
#include "support/app_test_fixture.h"
#include "support/hostile_files.h"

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
    const std::string good = R"({"Pages": 11})";
    std::vector<HostileFile> cases = HostileFiles(good);
    for (const std::string& text :
         {std::string(), std::string(R"({"Pages": 1)"), std::string("[1]"), std::string(200'000, '[')}) {
        cases.push_back(HostileText(text.substr(0, 12), text));
    }
    const Path file = DataFolder() / "preferences.json";
    for (const HostileFile& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        hostile.place(file);
        Start();
        EXPECT_TRUE(TookProblem("is damaged"));
        EXPECT_FALSE(Preferences::Has("Pages"));
    }
    EXPECT_EQ(SetAsideIn(DataFolder()), cases.size());
}

TEST_F(StorageTest, AnUnusableValueCostsOnlyItsOwnKeyAndTheOriginalIsKept) {
    const std::string stored = R"({"Pages": 11, "Sound": "OFF", "Odd": [], "None": null, "Yes": true})";
    WriteFile(DataFolder() / "preferences.json", stored);
    Start();
    for (const char* key : {"Odd", "None", "Yes"}) {
        EXPECT_TRUE(TookProblem(fmt::format("\"{}\" cannot be used", key)));
        EXPECT_FALSE(Preferences::Has(key));
    }
    EXPECT_TRUE(TookProblem("is damaged"));
    EXPECT_EQ(Preferences::GetInt("Pages"), 11);
    EXPECT_EQ(Preferences::GetString("Sound"), "OFF");
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), stored);

    Start();
    EXPECT_EQ(Preferences::GetInt("Pages"), 11);
    EXPECT_EQ(SetAsideIn(DataFolder()), 1u);
}

TEST_F(StorageTest, NoUnusableTextIsWritten) {
    JsonWriter json;
    json.Value(std::string_view("ok \xc3\xa9 \xc3\x28 \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82"));
    EXPECT_EQ(json.Text(),
              "\"ok \xc3\xa9 \xef\xbf\xbd( \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd "
              "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd "
              "\xef\xbf\xbd\xef\xbf\xbd\"");
}

}  // namespace
}  // namespace Quorlin

/*
 * Takes the same scripted tour twice, the second time under bad conditions: with the stored files
 * cut in half, or with every write blocked. The contents of the data folder are compared before
 * and after. A last test leaves the tour for monkey runs with and without ads.
 */
#include "engine/core/text.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

class WholeAppTest : public AppTest {
protected:
    void TakeTheTour() {
        const Path project = std::filesystem::canonical(Folders::Content()).parent_path();
        Script(*Files::Read(project / "tests/journeys/tour.play"));
    }
    void StartRated() {
        // Stored before the start so that the rating question does not get in the tour's way.
        WriteFile(DataFolder() / "preferences.json", R"({"ApplicationRated": "Yes"})");
        Start(AppData::Intro);
    }
    std::map<Path, std::string> StoredFiles() const {
        std::map<Path, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
            if (entry.is_regular_file()) files[entry] = *Files::Read(entry);
        }
        return files;
    }
};

TEST_F(WholeAppTest, EveryStoredFileMayBeCutShortAndIsThenKeptWhileItsScreenWorks) {
    StartRated();
    TakeTheTour();
    std::multiset<std::string> halves;
    // The preferences are left out too, because StartRated writes them anew. The halves go into a
    // multiset since two files may hold the same bytes.
    for (const auto& [file, bytes] : StoredFiles()) {
        // Nothing ever reads back what was drawn in the air.
        if (file.filename() == "preferences.json" || Contains(file.string(), "Category_AR")) continue;
        WriteFile(file, *halves.insert(bytes.substr(0, bytes.size() / 2)));
    }
    ASSERT_GE(halves.size(), 13u);

    StartRated();
    TakeTheTour();
    EXPECT_TRUE(TookProblem("is damaged"));
    std::multiset<std::string> kept;
    // Each damaged file must live on under the .damaged extension with the very bytes it had, so
    // the two sets are compared by content, not by name.
    for (const auto& [file, bytes] : StoredFiles()) {
        if (file.extension() == ".damaged") kept.insert(bytes);
    }
    EXPECT_TRUE(kept == halves) << kept.size() << " of " << halves.size() << " were kept";
}

TEST_F(WholeAppTest, WhenNothingCanBeWrittenTheAppGoesOnAndTheEarlierFilesStay) {
    StartRated();
    TakeTheTour();
    const auto before = StoredFiles();
    // A folder in the temporary file's place stops every write, even for the superuser.
    for (const auto& [file, bytes] : before) Files::CreateFolder(file.parent_path() / ".saving.tmp");
    TakeTheTour();
    EXPECT_TRUE(TookProblem("Cannot write"));
    // StoredFiles lists regular files only, so the folders put in the way do not count as a
    // change.
    EXPECT_TRUE(StoredFiles() == before);
}

TEST_F(WholeAppTest, AShortMonkeyRunDoesNoHarmWithOrWithoutAds) {
    for (const char* provider : {"none", "test"}) {
        UseSettings(fmt::format("ads.provider = '{}'", provider));
        EXPECT_GE(Start(AppData::Intro).Monkey(700).size(), 6u);
        Play().Shot();
    }
    TookProblem("Interstitial Ad is NOT shown");
}

}  // namespace
}  // namespace Quorlin

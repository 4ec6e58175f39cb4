/*
 * Puts file writing and preferences through crowding, full disks and damaged input, then checks
 * that earlier content survives and no stray file stays. InProcesses forks children that work in
 * one shared folder, or in a mount namespace of their own, and answer through their exit codes.
 * The other tests damage or limit files within the test's own process, and the preferences tests
 * call Start again to load what is on disk.
 */
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/storage/json.h"
#include "support/app_test_fixture.h"
#include "support/hostile_files.h"

namespace Quorlin {
namespace {

using StorageTest = AppTest;

/// Runs `work` in `processes` processes at once, each given its number, and adds up their exit codes.
int InProcesses(int processes, const std::function<int(int)>& work) {
    std::vector<pid_t> children;
    for (int i = 0; i < processes; ++i) {
        const pid_t child = fork();
        // _exit ends the child at once, without returning into the test or running exit handlers.
        // Only the low 8 bits of the code arrive, so `work` has to answer within 0 to 255.
        if (child == 0) _exit(work(i));
        children.push_back(child);
    }
    int sum = 0;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child that was killed adds 1000, which makes the sum miss what the tests expect.
        sum += WIFEXITED(status) ? WEXITSTATUS(status) : 1000;
    }
    return sum;
}

/// The number of logged problems that hold `text`.
int Counted(const LogWatch& log, std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(log.Problems(), [text](const auto& line) { return Contains(line, text); }));
}

TEST_F(StorageTest, ProcessesThatClaimNamesAtOnceNeverReplaceOneAnother) {
    constexpr int kProcesses = 8, kEach = 60;
    const Path gallery = Folder() / "gallery";
    const int failures = InProcesses(kProcesses, [&](int process) {
        int failed = 0;
        for (int i = 0; i < kEach; ++i)
            failed += !Files::WriteNew(gallery / "Screenshot.png", fmt::format("{} {}", process, i));
        return failed;
    });
    EXPECT_EQ(failures, 0);
    // Each text is unique, so 8 * 60 = 480 different ones prove that no picture was written over.
    std::set<std::string> pictures;
    for (const Path& file : FilesIn(gallery)) pictures.insert(Files::Read(file).value_or(""));
    EXPECT_EQ(FilesIn(gallery).size(), kProcesses * kEach) << "no hidden temporary stays either";
    EXPECT_EQ(pictures.size(), kProcesses * kEach);

    // Each process damages the same page again and again; whatever it sets aside is kept under a name of its own.
    const Path page = Folder() / "pages/page.json";
    const int setAside = InProcesses(kProcesses, [&](int process) {
        for (int i = 0; i < kEach / 2; ++i) {
            // Another process may move the page away between the two calls, so a round can end
            // with nothing set aside. That is why the test asks for more than 60 out of at most
            // 240.
            if (Files::Write(page, fmt::format("{} {}", process, i))) Files::SetAsideDamaged(page, "it is a test");
        }
        // After fork the child's log is its own copy, so the count travels back as the exit code;
        // 30 at most fits.
        return Counted(*this, "it is kept as");
    });
    std::set<std::string> damaged;
    for (const Path& file : FilesIn(page.parent_path())) {
        if (file.extension() == ".damaged") damaged.insert(Files::Read(file).value_or(""));
    }
    EXPECT_GT(setAside, kEach);
    EXPECT_EQ(damaged.size(), setAside);
}

TEST_F(StorageTest, OnAFullDiskAPairOfFilesStaysAsItWasAndNothingElseIsLeft) {
    const Path disk = Folder() / "disk";
    ASSERT_TRUE(Files::CreateFolder(disk));
    // The child takes its namespaces and the small disk with it when it exits. It answers 77 if no
    // such disk can be made, 1 if the first pair fails and 2 if a check does.
    const int outcome = InProcesses(1, [&](int) {
        constexpr int kSkip = 77;
        // A small disk of its own, in a private mount namespace, where one can be made without privileges.
        const uid_t user = getuid();
        // Read before unshare, as the ids are unmapped in the new user namespace until the maps
        // are written.
        const gid_t group = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return kSkip;
        // Without privileges the kernel accepts gid_map only after setgroups is denied.
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << fmt::format("{} {} 1", user, user);
        std::ofstream("/proc/self/gid_map") << fmt::format("{} {} 1", group, group);
        // Made private first, so that the new mount does not spread to other namespaces.
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=100k") != 0) {
            return kSkip;
        }
        const Path data = disk / "page.json", picture = disk / "page.png";
        const std::string earlier(20'000, 'd'), earlierPicture(20'000, 'p');
        if (!Files::WritePair(data, earlier, picture, earlierPicture)) return 1;
        // Beside the earlier 40,000 bytes the new data fits but its picture of 60,000 does not:
        // 120,000 against 102,400. The pair must stay as it was even though one half had room.
        const bool kept = !Files::WritePair(data, std::string(20'000, 'D'), picture, std::string(60'000, 'P')) &&
                          !Files::WritePair(data, std::string(200'000, 'D'), picture, "P") &&
                          !Files::WriteNew(disk / "new.png", std::string(200'000, 'N'));
        const bool asBefore = Files::Read(data) == earlier && Files::Read(picture) == earlierPicture;
        const bool nothingElse = Files::FilesIn(disk) == std::vector{data, picture};
        return kept && asBefore && nothingElse ? 0 : 2;
    });
    if (outcome == 77) GTEST_SKIP() << "no small disk can be made here";
    EXPECT_EQ(outcome, 0);
    TookProblem("");
}

TEST_F(StorageTest, AWriteThatRunsOutOfRoomLeavesTheEarlierFileAndNothingElse) {
    const Path file = Folder() / "pages/page.json";
    WriteFile(file, "earlier");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops; the hard one stays, so the old limit can be put back.
    const rlimit tight{100'000, limit.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends a process by default; with it ignored, the
    // write fails with an error instead.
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
    // 250 letters plus the 8 characters of ".damaged" are 258, over the 255 bytes that a name may
    // usually have on Linux.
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
    // One kept file for each case shows that none replaced another.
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

    // The first start left a usable file, so this one sets nothing more aside.
    Start();
    EXPECT_EQ(Preferences::GetInt("Pages"), 11);
    EXPECT_EQ(SetAsideIn(DataFolder()), 1u);
}

TEST_F(StorageTest, NoUnusableTextIsWritten) {
    JsonWriter json;
    // Each unusable byte becomes one U+FFFD: a lead byte before "(" gives one, a surrogate three,
    // a value above U+10FFFF four and a cut-off sequence two.
    json.Value(std::string_view("ok \xc3\xa9 \xc3\x28 \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82"));
    EXPECT_EQ(json.Text(),
              "\"ok \xc3\xa9 \xef\xbf\xbd( \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd "
              "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd "
              "\xef\xbf\xbd\xef\xbf\xbd\"");
}

}  // namespace
}  // namespace Quorlin

/*
 * Checks the services of the plugin host: launch records, the loader with its cache and built-in
 * files, the connection probe, asset bundles and translations. Each test begins with a restarted
 * app whose own requests have finished and been cleared, so the server's list of paths holds only
 * what the test caused. Load and LoadBundle start work that takes several frames and run the app
 * until it is over, so the tests can use them like plain blocking calls.
 */
#include <zip.h>

#include "engine/core/application.h"
#include "engine/storage/preferences.h"
#include "plugin/utilities.h"
#include "support/plugin_fixture.h"

namespace Quorlin {
namespace {

using namespace VantorPlugin;
using testing::ElementsAre;
using testing::IsEmpty;

struct HostTest : PluginTest {
    HostTest() {
        Restart();
        Settle();
        server.TakePaths();
    }

    std::optional<std::string> Load(const std::string& path) {
        std::optional<std::string> result;
        bool done = false;
        // A null response means that nothing could be loaded and comes out as nullopt. The
        // callback holds references to these locals, so the function must not return before it has
        // run.
        Utilities::GetDataFromCacheOrInternetOrAssets(server.Url(), path, [&](const WebResponse* response) {
            if (response) result = response->body;
            done = true;
        });
        RunUntil([&] { return done; });
        return result;
    }

    void ServeBundle(const std::string& path, const char* entry, std::string_view text) {
        const Path file = DataFolder() / "upload.zip";
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // The last 0 leaves the buffer with the caller, and libzip reads it only in zip_close, so
        // text has to live until then.
        zip_file_add(archive, entry, zip_source_buffer(archive, text.data(), text.size(), 0), 0);
        ASSERT_EQ(zip_close(archive), 0);
        server.Serve(path, *Files::Read(file));
    }
    void LoadBundle(AssetManager& manager, const std::string& name) {
        const Job job = Utilities::StartCoroutine(manager.DownloadOrLoadAssetBundle(name));
        RunUntil([&] { return !job.IsRunning(); });
    }
};

TEST_F(HostTest, LaunchesMoveAlongAndASecondHostRecordsNone) {
    const std::string user = Host().PlayerInfo->userID;
    const std::string first = Preferences::GetString("firstLaunchTime");
    EXPECT_THAT(user, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(Preferences::GetString("lastLaunchTime"), first);

    // Building a PlayerInfo records a launch and moves the current entries to the last ones. After
    // the third, last holds the time and version of the second, while first stays as it was.
    const PlayerInfo second(*ParseIso8601("2040-02-29T23:59:59Z"), "2.0");
    const PlayerInfo third(*ParseIso8601("2041-01-01T00:00:00Z"), "3.0");
    // The copy must record no launch, or the entries below would move along once more. The handle
    // turns empty when the copy has been removed.
    const Handle<Object> copy = World::Root().AddChild("Copy");
    copy->Add<PluginManager>(VantorPluginConfig());
    Run(0.1f);
    EXPECT_FALSE(copy);
    const std::pair<std::string, std::string> stored[] = {{"userID", user},
                                                          {"firstLaunchTime", first},
                                                          {"firstLaunchVersion", Application::kVersion},
                                                          {"lastLaunchTime", "2040-02-29T23:59:59Z"},
                                                          {"lastLaunchVersion", "2.0"},
                                                          {"currentLaunchTime", "2041-01-01T00:00:00Z"},
                                                          {"currentLaunchVersion", "3.0"}};
    for (const auto& [key, value] : stored) EXPECT_EQ(Preferences::GetString(key), value) << key;

    const auto data = Host().PlayerInfo->GetPlayerData();
    // There is no 30 February, so this time cannot be read and the first launch falls back to the
    // current one.
    Preferences::SetString("firstLaunchTime", "2041-02-30T00:00:00Z");
    Restart();
    EXPECT_EQ(Host().PlayerInfo->firstLaunchTime, Host().PlayerInfo->currentLaunchTime);
    EXPECT_EQ(Host().PlayerInfo->GetPlayerData().fields, data.fields) << "the identifiers last";
}

TEST_F(HostTest, TheLoaderTriesTheCacheThenTheServerThenTheBuiltInFiles) {
    server.Serve("/news/today.txt", "fresh");
    EXPECT_EQ(Load("news/today.txt"), "fresh");
    EXPECT_EQ(Load("news/today.txt"), "fresh");
    EXPECT_THAT(server.TakePaths(), ElementsAre("/news/today.txt"));
    EXPECT_EQ(Load("missing.txt"), std::nullopt);
    EXPECT_FALSE(Files::Exists(DataFolder() / "missing.txt"));

    // today.txt is already a file in the cache, so no folder of that name can be made. The answer
    // is delivered all the same; only the caching fails.
    server.Serve("/news/today.txt/below", "cannot be cached");
    EXPECT_EQ(Load("news/today.txt/below"), "cannot be cached");
    EXPECT_TRUE(TookProblem("Cannot make the folder"));
    server.TakePaths();
    // The first path would end up inside the cache after all, but its step upwards is refused
    // anyway. The empty list of paths at the end shows that none of the three reached the server.
    for (const std::string path : {"news/../news/today.txt", "/etc/passwd", ""}) {
        EXPECT_EQ(Load(path), std::nullopt) << path;
        EXPECT_TRUE(TookProblem("would lead out"));
    }

    const Path content = DataFolder() / "content";
    ASSERT_TRUE(Files::Write(content / "catalogue.txt", "") &&
                Files::Write(content / "streaming/rules.txt", "built in"));
    const Catalogue builtIn(content);
    Network::Get().m_Reachable = false;
    EXPECT_EQ(Load("rules.txt"), "built in");
    EXPECT_THAT(server.TakePaths(), IsEmpty());
}

TEST_F(HostTest, TheProbeStopsAtTheFirstAnswer) {
    std::vector<bool> answers;
    // With 503 the second address gives no answer, so the third is tried and fails too; with 200
    // the probe ends at the second. That makes 3 + 2 requests and one callback a round.
    for (const int status : {503, 200}) {
        server.Serve("/probe2", "", status);
        Utilities::CheckInternetConnection([&](bool online) { answers.push_back(online); });
        Settle();
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(server.TakePaths(), ElementsAre("/probe1", "/probe2", "/probe3", "/probe1", "/probe2"));
}

TEST_F(HostTest, BundlesAreDownloadedOnceAndReadInPlace) {
    // Entries are read inside the archive, so this name is only a key to look up and not a place
    // on disk.
    ServeBundle("/b/owls", "../owl.txt", "hoot");
    ServeBundle("/b/level", "scenes.txt", "First\nSecond\n");
    const auto manager = Host().GetAssetManager(server.Url("/b/"));
    LoadBundle(*manager, "owls");
    EXPECT_THAT(*manager->GetAssetNames(), ElementsAre("../owl.txt"));
    const auto owl = manager->LoadAsset("../owl.txt");
    EXPECT_EQ(owl->bytes, "hoot");
    EXPECT_FALSE(manager->LoadAsset("cat.txt"));
    manager->UnloadAssets();
    EXPECT_FALSE(owl || manager->GetAssetNames());

    LoadBundle(*manager, "owls");
    LoadBundle(*manager, "level");
    EXPECT_THAT(server.TakePaths(), ElementsAre("/b/owls", "/b/level"));
    manager->LoadSceneFromBundle();
    Run(0.1f);
    EXPECT_EQ(Scenes::CurrentName(), "First");
}

TEST_F(HostTest, WhatIsNoBundleIsNotKept) {
    // A real bundle lies just outside /b/, so "../out" would load if the name were followed.
    ServeBundle("/out", "a", "b");
    server.Serve("/b/empty", "");
    server.Serve("/b/login", "<html>Please sign in</html>");
    // Taken after ServeBundle, which leaves its own upload.zip in the data folder.
    const auto before = AllFiles();
    const auto manager = Host().GetAssetManager(server.Url("/b/"));
    for (const char* name : {"missing", "empty"}) LoadBundle(*manager, name);
    for (const char* name : {"login", "../out"}) LoadBundle(*manager, name);
    EXPECT_TRUE(TookProblem("is no bundle") && TookProblem("would lead out"));
    EXPECT_FALSE(manager->GetAssetNames());
    EXPECT_EQ(AllFiles(), before);
}

TEST_F(HostTest, ALookupFallsBackToEnglishAndThenToTheDefault) {
    // Each language has two columns, Text and Sprite, so French begins at the fourth field. Blanks
    // and quotes around a cell are dropped. For "no" the French text is blank and its picture is
    // missing, so both come from English.
    constexpr std::string_view kTable =
        "Key~English~~French~\n 2 ~\"Text\"~Sprite\n"
        "yes~Yes~Icons/Tick~ \"Oui\" ~Icons/Star\n\n"
        " no ~No~Icons/Cross~~Icons/Missing\n";
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"french", "yes", "Oui", "Star"},
        {"French", "no", "No", "Cross"},
        {"German", "yes", "Yes", "Tick"},
        {"French", "maybe", "default", "Home"}};
    for (const auto& [language, key, text, picture] : cases) {
        const LocalizationManager manager(kTable, language);
        EXPECT_EQ(manager.GetText(key, "default"), text);
        EXPECT_EQ(manager.GetSprite(key, LoadSprite("Icons/Home"))->Name(), picture);
    }

    // Among the faults are an x in place of the number, a key that occurs twice and a row that
    // lacks its French cell. Each is reported, and the lookup still answers with the default.
    for (const char* table : {"", "Key~English\nx~Text\na~1", "Key~English\n2~Text\na~1~2",
                              "Key~English\n1~Text\na~1\na~2", "Key~English~French\n1~Text\na~1"}) {
        EXPECT_EQ(LocalizationManager(table, "French").GetText("a", "default"), "default") << table;
        EXPECT_TRUE(TookProblem("localisation table"));
    }
    EXPECT_TRUE(LocalizationManager().isReady());
    EXPECT_EQ(LocalizationManager(*Host().Resources->Localization, "Spanish").GetText("later", ""), "Más tarde");
}

}  // namespace
}  // namespace Quorlin

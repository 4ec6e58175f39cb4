/*
 * Publishes a version text, a feed and pictures on a local server, launches the app and checks
 * which promoted apps it offers, what it requested and what stays in the cache. Requests follow a
 * fixed order: the version, then the feed if it is needed, then the pictures, which wait until the
 * feed has been written on another thread. Two tests hold up the server or the disk to prove that
 * frames go on meanwhile. The last two tap the panel and the fixed promotions and compare the
 * links that open.
 */
#include <future>

#include "engine/storage/file_worker.h"
#include "plugin/crosspromo/more_app_popups.h"
#include "plugin/crosspromo/more_apps_panel.h"
#include "plugin/crosspromo/moreapps_handler.h"
#include "support/hostile_files.h"
#include "support/plugin_fixture.h"

namespace Quorlin {
namespace {

using namespace ScrollableMoreapps;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kVersion = "/versionInfo/Quorlin_Android.txt";
const std::string kFeed = "/Json/Quorlin_Android.json";

Event<>& AddButton(Object& parent, const std::string& name, Vec2 place) {
    return kit::AddRoundButton(parent, name, kit::ButtonAt(Anchor::kCenter, place), "", kWhite).m_OnClick;
}

struct MoreAppsFeedTest : PluginTest {
    std::string Entry(const std::string& picture, const std::string& store = "https://example.org/app") const {
        return fmt::format(R"({{"imageLink": "{}", "storeLink": "{}"}})", server.Url(picture), store);
    }
    void Publish(const std::string& version, const std::string& entries) {
        server.Serve(kVersion, version);
        server.Serve(kFeed, R"({"moreApps": [)" + entries + "]}");
    }
    void PublishTwoApps(const std::string& version) {
        server.Serve("/a.png", Png({300, 100}, kRed));
        server.Serve("/b.jpg", Png({8, 8}, kGreen));
        Publish(version, Entry("/a.png", "market://details?id=a") + "," + Entry("/b.jpg", "file:///etc/passwd"));
    }
    /// Runs the app anew until its feed check is over, and returns the pictures that it offers.
    std::vector<std::string> Launch() {
        Restart();
        Settle();
        std::vector<std::string> names;
        for (const MoreApp& app : MoreappsHandler::Instance->GetMoreApps()) names.push_back(app.SpriteName);
        EXPECT_EQ(MoreappsHandler::Instance->CanShowMoreApps, !names.empty());
        return names;
    }
    Path Cache() const { return DataFolder() / "Storage/MoreApps"; }
};

TEST_F(MoreAppsFeedTest, DownloadsOnlyWhenTheVersionOrTheCacheCallsForIt) {
    const auto bothApps = ElementsAre("a.png", "b.jpg");
    const auto everything = ElementsAre(kVersion, kFeed, "/a.png", "/b.jpg");
    PublishTwoApps("1");
    EXPECT_THAT(Launch(), bothApps);
    EXPECT_THAT(server.TakePaths(), everything);
    // The picture was served at 300 by 100 and comes back as a square of 256.
    EXPECT_EQ(MoreappsHandler::LoadSprite("a.png")->Pixels(), Bitmap({256, 256}, kRed));

    EXPECT_THAT(Launch(), bothApps);
    EXPECT_THAT(server.TakePaths(), ElementsAre(kVersion)) << "the version is unchanged";

    // The version still matches, but with one picture gone the feed and both pictures are fetched
    // anew.
    Files::Remove(Cache() / "b.jpg");
    EXPECT_THAT(Launch(), bothApps);
    EXPECT_THAT(server.TakePaths(), everything) << "a picture was lost";

    // The added line break is enough to make this a new version, as the text is compared and
    // stored untrimmed.
    Publish("1\n", Entry("/b.jpg"));
    EXPECT_THAT(Launch(), ElementsAre("b.jpg"));
    EXPECT_EQ(MoreappsHandler::GetCurrentVersion(), "1\n");

    server.Clear();
    EXPECT_THAT(Launch(), ElementsAre("b.jpg")) << "offline, with a full cache";
}

TEST_F(MoreAppsFeedTest, AnUnfinishedDownloadShowsNothingAndIsRepeatedAtTheNextStart) {
    PublishTwoApps("1");
    // The version is recorded only when the pictures are complete. One failure therefore leaves it
    // empty, and the next launch downloads again although the server still says 1.
    server.Serve("/b.jpg", "gone", 404);
    EXPECT_THAT(Launch(), IsEmpty());
    EXPECT_EQ(MoreappsHandler::GetCurrentVersion(), "");

    PublishTwoApps("1");
    EXPECT_THAT(Launch(), ElementsAre("a.png", "b.jpg"));
}

TEST_F(MoreAppsFeedTest, HostileFeedsShowNothingAndLeaveNoPicture) {
    const Path secret = DataFolder() / "secret.png";
    ASSERT_TRUE(Files::Write(secret, Png({4, 4}, kRed)));
    server.Serve("/wide.png", Png({Limits::kMaxForeignSide + 1, 1}, kRed));
    server.Serve("/claims.png", ClaimingPng({8192, 8192}));
    server.Serve("/page.png", "<html>");
    server.Redirect("/local.png", "file://" + secret.string());
    for (const char* path : {"/", "/x/..", "/..\\up.png", "/a\nb.png", "/Quorlin_Android.json"}) {
        server.Serve(path, Png({4, 4}, kRed));
    }
    // A launch comes before the snapshot, so the files that a launch itself makes are already in
    // it.
    Restart();
    const auto before = AllFiles();

    const std::string feeds[] = {"",
                                 "{",
                                 "7",
                                 "{}",
                                 std::string(100'000, '['),
                                 Entry("/"),
                                 Entry("/x/.."),
                                 Entry(R"(/..\\up.png)"),
                                 Entry(R"(/a\nb.png)"),
                                 Entry("/Quorlin_Android.json"),
                                 Entry("/wide.png"),
                                 Entry("/claims.png"),
                                 Entry("/page.png"),
                                 Entry("/local.png"),
                                 R"({"imageLink": "file://)" + secret.string() + R"("})"};
    for (const std::string& entries : feeds) {
        SCOPED_TRACE(entries.substr(0, 100));
        Publish("1", entries);
        EXPECT_THAT(Launch(), IsEmpty());
        EXPECT_EQ(MoreappsHandler::GetCurrentVersion(), "");
        // The feed may remain in the cache, so it is removed before the files are compared.
        Files::Remove(Cache() / "Quorlin_Android.json");
        EXPECT_EQ(AllFiles(), before);
    }
}

TEST_F(MoreAppsFeedTest, FramesGoOnWhileTheServerStalls) {
    PublishTwoApps("1");
    server.Stall("/b.jpg");
    Restart();
    RunUntil([&] { return Files::Exists(Cache() / "a.png"); });
    // The picture is written on another thread; the next request follows once it is.
    RunUntil([] { return Web::Get().InFlight() == 1; });
    Object& panel = AddMoreAppsPanel(SceneCanvas());
    panel.SetActive(true);
    Run(2);
    EXPECT_EQ(Web::Get().InFlight(), 1);
    EXPECT_FALSE(World::Find("MoreApp 1"));
}

TEST_F(MoreAppsFeedTest, FramesGoOnWhileTheDiskIsSlowAndTheCacheIsWholeOnceItIsWritten) {
    PublishTwoApps("1");
    // A disk that takes its time: the worker that writes the cache is held up until the frames have gone on.
    std::promise<void> disk;
    // Writes posted later queue up behind this job until set_value releases it. A shared future
    // can be copied, and so can the lambda that holds it.
    FileWorker::Post([ready = disk.get_future().share()] { ready.wait(); });
    Restart();
    std::vector<std::string> asked;
    // TakePaths empties the server's list, so the paths are gathered here over many frames. The
    // wait is over when version and feed have been asked for and nothing is in flight.
    const auto ask = [&] {
        std::ranges::copy(server.TakePaths(), std::back_inserter(asked));
        return asked.size() >= 2 && Web::Get().InFlight() == 0;
    };
    RunUntil(ask);
    Run(1);
    ask();
    EXPECT_THAT(asked, ElementsAre(kVersion, kFeed)) << "the pictures wait for the feed to be cached";
    EXPECT_FALSE(Files::Exists(Cache() / "Quorlin_Android.json"));
    EXPECT_FALSE(MoreappsHandler::Instance->CanShowMoreApps);
    disk.set_value();
    Settle();
    EXPECT_TRUE(MoreappsHandler::Instance->CanShowMoreApps);
    EXPECT_EQ(MoreappsHandler::LoadSprite("b.jpg")->Pixels(), Bitmap({256, 256}, kGreen));
    EXPECT_EQ(MoreappsHandler::GetCurrentVersion(), "1");
}

TEST_F(MoreAppsFeedTest, ThePanelSlidesInAndItsTilesOpenOnlyAllowedLinks) {
    PublishTwoApps("1");
    Launch();
    Object& panel = AddMoreAppsPanel(SceneCanvas());
    EXPECT_FALSE(panel.IsActive());
    panel.SetActive(true);
    // The panel starts wholly below the screen, then slides up until its lower edge stands at 0.
    EXPECT_LT(panel.ScreenRect().max.y, 0);
    Run(1.5f);
    EXPECT_EQ(panel.ScreenRect().min.y, 0);
    EXPECT_EQ(World::Find("MoreApp 2")->GetInChildren<Image>()->m_Sprite->Pixels().At(9, 9), kGreen);

    Shot("panel");
    Tap("MoreApp 1");
    // This tile carries the file link, which is reported and not opened.
    Tap("MoreApp 2");
    EXPECT_TRUE(TookProblem("not one that the app opens"));
    EXPECT_THAT(openedLinks, ElementsAre("market://details?id=a"));
}

TEST_F(MoreAppsFeedTest, FixedPromotionsLeadToTheStoreWithTheirCampaign) {
    Restart();
    auto& opener = SceneCanvas().Add<MoreAppsButtonClicked>();
    opener.m_TouchBlock = SceneCanvas().AddChild("Block", Anchors::Fill());
    opener.m_PebbitLandMoreApp.MoreApp = Template("Popup", Anchors::Fill(), [](Object& popup) {
        popup.Add<Canvas>(Canvas::kPopup);
        popup.Add<Graphic>();
        popup.Add<Button>();
        auto& handler = popup.Add<MoreAppPopUpHandler>();
        handler.m_WimblyPage = "https://example.org/wimbly";
        AddButton(popup, "Get", {0, 300}).Subscribe(handler, &MoreAppPopUpHandler::OnWimblysMoreAppClicked);
    });
    auto& row = SceneCanvas().Add<ScrollableMoreAppsHandler>();
    AddButton(SceneCanvas(), "App 18", {0, 0}).Subscribe(row, &ScrollableMoreAppsHandler::OnMoreAppClicked);
    AddButton(SceneCanvas(), "Unlisted", {0, 300}).Subscribe(row, &ScrollableMoreAppsHandler::OnMoreAppClicked);

    opener.Clicked();
    // Had the second click opened another popup, the single tap on Popup below would leave one
    // standing.
    opener.Clicked();
    Tap("Get");
    Tap("Popup");
    EXPECT_FALSE(World::Find("Popup") || World::Find("Block"));
    Tap("Unlisted");
    Tap("App 18");

    // The separators inside are escaped, %3D for = and %26 for &, so that the campaign travels as
    // one referrer value. It follows a ? where the address has no query yet and an & where it has
    // one, as after id=app18.
    const std::string referrer = "referrer=utm_source%3Dquorlin%26utm_medium%3Dmoreapps%26utm_campaign%3D";
    EXPECT_THAT(openedLinks,
                ElementsAre("https://example.org/wimbly?" + referrer + "icon",
                            "https://example.org/store/details?id=app18&" + referrer + "scrollable-Oct20"));
}

}  // namespace
}  // namespace Quorlin

/*
 * Checks the thumb and the icon strip from the served feed to the screen, the opened links and the
 * files on disk. `Publish` sets the version and feed that the loopback server answers with, and
 * `Launch` restarts the app and asks for both displays. Files outlive a restart, so launching
 * repeatedly within a test exercises the cache. Because `Launch` drops the requests made during
 * startup, `TakePaths` afterwards tells what the displays themselves fetched.
 */
#include "engine/storage/preferences.h"
#include "support/hostile_files.h"
#include "support/plugin_fixture.h"

namespace Quorlin {
namespace {

using namespace VantorPlugin::MoreApps;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const std::string kVersion = "/xml/versionInfo/Quorlin_Android.txt";
const std::string kFeed = "/xml/xmlForThumbs/Quorlin_Android.xml";

struct ThumbTest : PluginTest {
    ThumbTest() {
        for (const char* picture : {"/thumb.png", "/a.png", "/b.png", "/c.png", "/d.png"})
            server.Serve(picture, Png({64, 64}, kRed));
    }

    // The numbers are passed as text so that tests can also publish malformed ones, such as "one"
    // or "0,1".
    std::string Img(const std::string& priority, const std::string& align = "topright",
                    const std::string& scale = "0.1") const {
        return fmt::format(R"(<Img priority="{}" scale="{}" Align="{}" Imagelink="{}" ImageClicklink="{}"/>)", priority,
                           scale, align, server.Url("/thumb.png"), "market://unfetched");
    }
    std::string Icons(const std::vector<std::string>& names) const {
        std::string xml;
        for (const auto& name : names) {
            // The name serves both as the picture's path and as the link's id, so an opened link
            // tells which icon was tapped.
            xml += fmt::format(R"(<Bottom Imagelink="{}" ImageClicklink="market://details?id={}"/>)",
                               server.Url("/" + name), name);
        }
        return "<Icon>" + xml + "</Icon>";
    }
    void Publish(const std::string& version, const std::string& elements) {
        server.Serve(kVersion, version);
        server.Serve(kFeed, "<LOAD>" + elements + "</LOAD>");
    }
    /// Runs the app anew, and asks for the thumb and the strip.
    void Launch() {
        Restart();
        Settle();
        // Discards what startup requested, so that a later count starts with the display calls.
        server.TakePaths();
        Thumb().DisplayMoreAppsThumb(nullptr, MoreAppsThumb::kStripScene);
        Thumb().DisplayMoreAppsThumbBottom(nullptr);
        Settle();
    }
    static MoreAppsThumb& Thumb() { return *Host().MoreAppsThumb; }
    // Without an active strip the count is 0, which is also what an empty strip would give.
    static int StripIcons() { return World::Find("Background") ? World::Find("Background")->ChildCount() : 0; }
};

TEST_F(ThumbTest, TheFeedAndIconsAreCachedUntilTheVersionChanges) {
    Publish("1", Img("1") + Icons({"a.png", "b.png"}));
    Launch();
    EXPECT_THAT(server.TakePaths(), UnorderedElementsAre(kVersion, kFeed, "/thumb.png", "/a.png", "/b.png"));
    Launch();
    // With an unchanged version, the feed and the icons come from disk, and only the version and
    // the thumb's picture are requested.
    EXPECT_THAT(server.TakePaths(), UnorderedElementsAre(kVersion, "/thumb.png"));

    Publish("2", Img("1") + Icons({"c.png"}));
    Launch();
    // A new version also clears out icons that the new feed no longer names: a.png and b.png are
    // gone.
    EXPECT_THAT(Files::FilesIn(DataFolder() / "MoreApps/Thumbs"), ElementsAre(DataFolder() / "MoreApps/Thumbs/c.png"));

    // From here each path answers 404, so whatever still shows comes from the cache.
    server.Clear();
    Launch();
    EXPECT_EQ(StripIcons(), 1) << "offline";
    EXPECT_FALSE(World::Find("MoreApps")->Get<Image>()->IsEnabled()) << "the thumb's picture is never cached";
}

TEST_F(ThumbTest, UnusableFeedsShowNothingAndAreNotCached) {
    Restart();
    // Taken before the first bad feed, so that a file left behind by one of them shows up as a
    // difference.
    const auto before = AllFiles();
    // In order: broken XML, missing attributes, bad priorities, bad scales and bad icon names.
    // 6000 and 4001 are refused together, as 10001, and 2 + 2147483647 does not fit in a 32-bit
    // int. The icon names would step out of the folder, be empty, hold a backslash or match the
    // cached feed's own file name.
    const std::string feeds[] = {"<Img",
                                 R"(<Img priority="1"/>)",
                                 Img("one"),
                                 Img("-1"),
                                 Img("6000") + Img("4001"),
                                 Img("2") + Img("2147483647"),
                                 Img("1", "topleft", "0,1"),
                                 Img("1", "topleft", "inf"),
                                 Img("1") + Icons({".."}),
                                 Img("1") + Icons({""}),
                                 Img("1") + Icons({"..\\a.png"}),
                                 Img("1") + Icons({"moreApps.xml"})};
    for (const std::string& elements : feeds) {
        SCOPED_TRACE(elements);
        Publish("1", elements);
        Launch();
        EXPECT_TRUE(TookProblem("cannot be used"));
        EXPECT_FALSE(World::Find("MoreApps") || World::Find("Background"));
        EXPECT_EQ(AllFiles(), before);
    }
    Publish("1", Img("1"));
    Launch();
    EXPECT_TRUE(World::Find("MoreApps")) << "a mended feed needs no new version";
}

TEST_F(ThumbTest, ADamagedCacheIsSetAsideAndFetchedAgain) {
    Publish("1", Img("1") + Icons({"a.png", "b.png", "c.png"}));
    Launch();
    const Path feed = DataFolder() / "MoreApps/XmlForThumbs/moreApps.xml";
    const Path icon = DataFolder() / "MoreApps/Thumbs/a.png";
    size_t setAside = 0;
    for (const HostileFile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.name);
        hostile.place(feed);
        Launch();
        EXPECT_TRUE(TookProblem("is damaged"));
        // The version is still "1", so it is the damage alone that makes the app fetch the feed
        // again.
        EXPECT_THAT(server.TakePaths(), testing::Contains(kFeed));
        EXPECT_TRUE(World::Find("MoreApps") && World::Find("MoreApps")->Get<Image>()->IsEnabled());
        // The count must grow by one per case, so an earlier set-aside item may not be overwritten
        // by the next.
        EXPECT_EQ(SetAsideIn(feed.parent_path()), ++setAside);

        // The feed is intact again by now, so this launch tests the icon alone: the strip must
        // still end up with its three icons.
        hostile.place(icon);
        Launch();
        EXPECT_TRUE(TookProblem("is damaged"));
        EXPECT_EQ(StripIcons(), 3);
    }
}

TEST_F(ThumbTest, EntriesTakeTurnsByPriority) {
    Restart();
    // The alignment is used here as a label that tells the entries apart.
    const auto feed =
        ThumbFeed::Parse("<LOAD>" + Img("2", "a") + Img("0", "b") + Img("1", "c") + Img("1", "d") + "</LOAD>");
    // Four turns are as many as the priorities add up to, 2 + 0 + 1 + 1. The stored index starts
    // at 0, at that sum and below zero, and the turns must come out alike from each.
    for (const int stored : {0, 4, -1}) {
        Preferences::SetInt("index", stored);
        std::vector<std::string> turns;
        for (int turn = 0; turn < 4; ++turn, ThumbFeed::Advance()) turns.push_back(feed->GetXmlContent()->align);
        EXPECT_THAT(turns, UnorderedElementsAre("a", "a", "c", "c"));
    }
    // A feed whose one entry has priority 0 still parses, but has nothing to show.
    EXPECT_EQ(ThumbFeed::Parse("<LOAD>" + Img("0") + "</LOAD>")->GetXmlContent(), nullptr);
}

TEST_F(ThumbTest, TheThumbSitsWhereTheFeedSaysAndOnlyInItsScene) {
    // Centres on a 1080 by 1920 screen with y growing upwards. The thumb is 192 wide, so 96 is
    // half of it, and 1080 - 96 = 984 and 1920 - 96 = 1824 put it flush with the edges.
    const std::pair<std::string, Vec2> cases[] = {{"topleft", {96, 1824}},
                                                  {"topright", {984, 1824}},
                                                  {"bottomleft", {96, 96}},
                                                  {"bottomright", {984, 96}},
                                                  {"center", {540, 960}}};
    for (const auto& [align, center] : cases) {
        // The alignment doubles as the version, so each case differs from the cached one and its
        // feed is fetched.
        Publish(align, Img("1", align) + Icons({"a.png"}));
        Launch();
        EXPECT_EQ(World::Find("MoreApps")->ScreenRect(), Rect::Around(center, {192, 192})) << align;
    }

    Scenes::Load(0);
    Run(0.1f);
    // Passes the same scene number as `Launch`, but with scene 0 loaded neither display may
    // appear.
    Thumb().DisplayMoreAppsThumb(nullptr, MoreAppsThumb::kStripScene);
    Thumb().DisplayMoreAppsThumbBottom(nullptr);
    Settle();
    EXPECT_FALSE(World::Find("MoreApps") || World::Find("Background"));
}

TEST_F(ThumbTest, TheStripShowsUpToThreeDifferentAppsBehindTheGate) {
    const std::vector<std::string> icons{"a.png", "b.png", "c.png", "d.png"};
    for (const int count : {0, 1, 2, 4}) {
        // The inner braces build a vector from an iterator range: for a count of 2 it holds a.png
        // and b.png. The count is also the version, which makes each feed new.
        Publish(std::to_string(count), Img("1") + Icons({icons.begin(), icons.begin() + count}));
        Launch();
        EXPECT_EQ(StripIcons(), std::min(count, 3));
    }
    Shot("thumb");
    Tap("MoreAppsBottom_0");
    // Closing the gate must not open the link.
    Tap("CloseGate");
    EXPECT_THAT(openedLinks, IsEmpty());

    for (const char* icon : {"MoreAppsBottom_0", "MoreAppsBottom_1", "MoreAppsBottom_2"}) {
        Tap(icon);
        PassGate();
    }
    const auto links = openedLinks;
    // A set drops duplicates, so a size of 3 means that the three icons led to different apps.
    EXPECT_EQ(std::set(links.begin(), links.end()).size(), 3);
    // The escaped "=" and "&" keep both utm values inside the one `referrer` parameter.
    EXPECT_THAT(links,
                testing::Each(testing::EndsWith(".png&referrer=utm_source%3DHollin_Wharf%26utm_medium%3Dicon_style")));
}

}  // namespace
}  // namespace Quorlin

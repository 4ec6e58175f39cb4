/*
 * Checks that the home screen opens while the feed's version file is stalled, and that after a
 * second start, once the server answers, a tap on the first tile opens the link given in the feed.
 */
#include "support/app_test_fixture.h"
#include "support/loopback_server.h"

namespace Quorlin {
namespace {

using MoreAppsJourney = AppTest;

TEST_F(MoreAppsJourney, TheHomeScreenNeverWaitsForTheFeedAndShowsItOnceItIsThere) {
    LoopbackServer server;
    UseSettings("more_apps.base_url = '" + server.Url() + "'");
    server.Stall("/versionInfo/Quorlin_Android.txt");
    Start(AppData::Homescreen).Until(AppData::Homescreen);
    EXPECT_FALSE(World::Find("MoreAppsPanel"));

    server.Serve("/versionInfo/Quorlin_Android.txt", "1");
    server.Serve(
        "/Json/Quorlin_Android.json",
        R"({"moreApps": [{"storeLink": "https://example.org/a", "imageLink": ")" + server.Url("/a.png") + "\"}]}");
    server.Serve("/a.png", Bitmap({8, 8}, {255, 0, 0, 255}).EncodePng());
    Start();
    std::string opened;
    Links::Get().m_Opening.Subscribe(Play().GetApp(), [&](const std::string& link) { opened = link; });
    // Homescreen is opened only after the settling, so that the feed has had time to arrive before
    // the tile is tapped.
    Script("settle\nopen Homescreen\nwait 1\ntap MoreApp 1");
    EXPECT_EQ(opened, "https://example.org/a");
}

}  // namespace
}  // namespace Quorlin

/*
 * Runs plugin features whose work or answers cross threads, and checks what reaches the main
 * thread. A handler made by `Reporter` is called off the main thread and enqueues its value, a
 * later frame stores it in `report`, and `NextReport` runs frames until it is there. Tests
 * therefore trigger an action first and wait afterwards. Links that the app opens are read from
 * `openedLinks`, and expected log entries are taken with `TookProblem`.
 */
#include <fmt/format.h>

#include "engine/storage/file_worker.h"
#include "engine/storage/preferences.h"
#include "plugin/web_view_ui.h"
#include "support/plugin_fixture.h"

namespace Quorlin {
namespace {

using namespace VantorPlugin;
using testing::ElementsAre;
using testing::IsEmpty;

/// Handlers here run on the native library's thread, and get back through the dispatcher as a real caller's would.
struct SecondThreadTest : PluginTest {
    SecondThreadTest() { Restart(); }

    template <class Value>
    std::function<void(const Value&)> Reporter() {
        // Runs on the calling thread, so it touches `report` only inside the enqueued function.
        // That keeps the field on the main thread, where `NextReport` reads it without a lock. The
        // value is copied because the reference may not outlive the call.
        return [this](const Value& value) {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            MainThreadDispatcher::Enqueue([this, value] { report = fmt::to_string(value); });
        };
    }
    std::string NextReport() {
        RunUntil([this] { return report.has_value(); });
        // Emptying the field keeps an old answer from satisfying the next wait. "none" results
        // when the wait ended without a report.
        return std::exchange(report, std::nullopt).value_or("none");
    }
    std::string Choose(const std::string& button) {
        RunUntilShown(button);
        Tap(button);
        return NextReport();
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::optional<std::string> report;
};

TEST_F(SecondThreadTest, TheFileWorkerSavesAndLoadsInOrderWhileTheMainThreadWritesBeside) {
    constexpr int kSaves = 20;
    const Path page = Folder() / "pages/page.json", thumbnail = Folder() / "pages/page.png";
    std::vector<int> heard;
    std::optional<std::string> loaded;
    for (int i = 0; i < kSaves; ++i) {
        // The work copies its paths and number, since it runs on another thread while the loop
        // goes on. The second handler runs on the main thread, so it may use `heard` by reference,
        // but it needs its own copy of `i`.
        FileWorker::Post<bool>([=] { return Files::WritePair(page, std::to_string(i), thumbnail, std::to_string(i)); },
                               [&, i](bool written) {
                                   EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                   if (written) heard.push_back(i);
                               });
        // Writes in the same folder as the worker's saves, so the two threads' writes can overlap
        // there.
        ASSERT_TRUE(Files::Write(Folder() / "pages/other.json", std::to_string(i)));
    }
    // Posted after the saves, so its answer also marks their end: the 20 results must have been
    // heard by then, and the text must be "19", from the last save.
    FileWorker::Post<std::string>([=] { return Files::Read(page).value_or(""); },
                                  [&](std::string text) { loaded = std::move(text); });
    RunUntil([&] { return loaded.has_value(); });
    EXPECT_EQ(heard.size(), kSaves);
    EXPECT_TRUE(std::ranges::is_sorted(heard));
    EXPECT_EQ(loaded, std::to_string(kSaves - 1));
    EXPECT_EQ(Files::Read(thumbnail), loaded);
}

TEST_F(SecondThreadTest, DialogsReportTheTappedButton) {
    Host().UI.showDialog("A", "B", {"Yes", "No"}, Reporter<int>());
    EXPECT_EQ(Choose("No"), "1");
    // A lone button reports -2, whereas "No" above reports its index in the list, 1.
    Host().UI.showDialog("Quit", "B", {"Quit"}, Reporter<int>());
    EXPECT_EQ(Choose("Quit"), "-2");
    // "No" is not among the strings given, and such a label must report -3.
    UI::DialogCallback({"A", "B", "Yes"}, [](int index) { EXPECT_EQ(index, -3); }).onButtonTapped("No");

    UI::AndroidUI::showParentalDialog({"Grown-ups", "6 × 7", "36", "42", "48"}, Reporter<std::string>());
    EXPECT_EQ(Choose("42"), "42");
    UI::AndroidUI::showConsentDialog("https://example.org/t", "https://example.org/p", Reporter<std::string>());
    RunUntilShown("Privacy Policy");
    Shot("native_consent");
    // This tap opens the link but must leave the dialog up, because "Decline" is tapped in it
    // next.
    Tap("Privacy Policy");
    EXPECT_EQ(Choose("Decline"), "Decline");
    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/p"));

    Host().UI.showDialog("A", "B", {}, nullptr);
    EXPECT_TRUE(TookProblem("Alert requires at least 1 button"));
    // Gives a dialog time to appear, so that its absence means something.
    Run(0.1f);
    EXPECT_FALSE(World::Find("NativeDialog"));
}

TEST_F(SecondThreadTest, TheBrowserAndMailGoThroughTheOpener) {
    // Must not reach the opener: the expected links below hold only the address of the second
    // call, with the "b" that its handler appends.
    WebView::AndroidWV::openWebView("https://example.org/cancelled", 1, nullptr, nullptr);
    WebView::AndroidWV::openWebView(
        "https://example.org/a", 1, [](const std::string& url) { return url + "b"; }, nullptr);
    WebView::AndroidWV::closeWebView(Reporter<int>());
    EXPECT_EQ(NextReport(), "1");
    Host().UI.SendEmail("a&cc=b\n", "Hi there", "x@example.org?bcc=y");
    Run(0.1f);
    // Escaping keeps each text in its own field: "?bcc=y" becomes "%3Fbcc%3Dy" and stays part of
    // the address, and the body's "&cc=b" cannot start a header.
    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/ab",
                                         "mailto:x@example.org%3Fbcc%3Dy?subject=Hi%20there&body=a%26cc%3Db%0A"));
}

TEST_F(SecondThreadTest, TheWebPanelTakesACloseRequestFromAnyThread) {
    auto& panel = SceneCanvas().Add<WebView::WebViewUI>();
    // Writes `report` without the dispatcher, so it relies on the event being raised on the main
    // thread, even when the close request came from another.
    panel.webViewClosed.Subscribe(panel, [this](int status) { report = std::to_string(status); });
    panel.CreateButtonStrip();
    panel.CreateCloseButton();
    panel.OpenWebView();
    EXPECT_EQ(Choose("CloseButton"), "1");

    panel.OpenWebView();
    const std::jthread other([&panel] { panel.CloseWebView(); });
    EXPECT_EQ(NextReport(), "1");
    EXPECT_FALSE(World::Find("WebPanel"));
}

TEST_F(SecondThreadTest, ALinkOnTheThumbsPageLeavesTheAppOnlyThroughTheGate) {
    server.Serve("/page", R"(<title>More from us</title><p>Three more games to paint and play.</p>
            <a href="https://marker.example.org/huelet">Huelet</a> <a href="back">No thanks</a>)");
    server.Serve("/thumb.png", Png({8, 8}, kRed));
    server.Serve(
        "/xml/xmlForThumbs/Quorlin_Android.xml",
        fmt::format(R"(<LOAD><Img priority="5" scale="0.1" Align="" Imagelink="{}" ImageClicklink="{}"/></LOAD>)",
                    server.Url("/thumb.png"), server.Url("/page")));
    Host().MoreAppsThumb->DisplayMoreAppsThumb(nullptr, 1);
    Settle();
    EXPECT_FALSE(World::Find("WebView"));
    Tap("MoreApps");
    RunUntilShown("Huelet");
    Shot("web_view");

    Tap("Huelet");
    RunUntilShown("CloseGate");
    // Closing the gate must lead back to the page with no link opened. The second round passes the
    // gate instead.
    Tap("CloseGate");
    RunUntilShown("Huelet");
    EXPECT_THAT(openedLinks, IsEmpty());

    Tap("Huelet");
    RunUntilShown("CloseGate");
    PassGate();
    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/huelet"));
    EXPECT_EQ(Preferences::GetInt("index"), 3);

    RunUntilShown("No thanks");
    Tap("No thanks");
    RunUntil([] { return !World::Find("WebView"); });
    // "No thanks" closes the page without a gate. The extra frames would let one show up.
    Run(0.1f);
    EXPECT_FALSE(World::Find("CloseGate"));

    Host().webViewClosed.Raise(1);
    Tap("MoreApps");
    RunUntilShown("Huelet");
    // The app ends while the link may still be on its way.
    Tap("Huelet");
}

}  // namespace
}  // namespace Quorlin

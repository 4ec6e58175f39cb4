/*
 * Sends real requests through CurlWeb to a server on the same machine, and separately reads the
 * title, words and links out of a page of HTML. Complete polls a request until it is done and then
 * takes its response. Server and client are made anew for each test, so a changed limit does not
 * carry over.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/desktop/curl_web.h"
#include "platform/desktop/web_page.h"
#include "support/loopback_server.h"

namespace Quorlin {
namespace {

using enum WebResponse::Result;
using namespace std::chrono_literals;

struct WebTest : testing::Test {
    WebResponse Complete(const std::string& url, const std::optional<WebForm>& form = std::nullopt) {
        const auto request = web.Send(url, form);
        while (!request->IsDone()) std::this_thread::sleep_for(1ms);
        return request->TakeResponse();
    }

    // Declared before the client, so that the client is destroyed first, while the server is still
    // there.
    LoopbackServer server;
    CurlWeb web;
};

TEST_F(WebTest, OnlyAGoodAnswerByHttpIsASuccess) {
    const std::string bytes("a\0b\xff", 4);
    web.m_Limits.bytes = 1000;
    server.Serve("/file", bytes);
    server.Serve("/broken", "an error page", 500);
    server.Serve("/huge", std::string(1001, 'x'));
    server.Redirect("/moved", "/file");
    server.Redirect("/loop", "/loop");
    server.Redirect("/local", "file:///etc/passwd");

    const std::pair<std::string, WebResponse::Result> cases[] = {
        {server.Url("/file"), Success},
        {server.Url("/moved"), Success},
        {server.Url("/missing"), ProtocolError},
        {server.Url("/broken"), ProtocolError},
        {server.Url("/huge"), ConnectionError},
        {server.Url("/loop"), ConnectionError},
        {server.Url("/local"), ConnectionError},
        {server.Url("/file") + '\0' + "x", ConnectionError},
        {server.Url("/file").substr(std::size("http:/")), ConnectionError},
        {"file:///etc/passwd", ConnectionError},
        {"", ConnectionError},
    };
    for (const auto& [url, result] : cases) {
        const WebResponse response = Complete(url);
        EXPECT_EQ(response.result, result) << url;
        EXPECT_EQ(response.error.empty(), result == Success) << url;
        EXPECT_EQ(response.body == bytes, result == Success) << url;
    }
    EXPECT_EQ(web.InFlight(), 0);
}

TEST_F(WebTest, AStalledRequestHoldsUpNoOtherAndEndsAtItsTimeLimit) {
    server.Stall("/slow");
    server.Serve("/quick", "here");
    auto stalled = web.Send(server.Url("/slow"), std::nullopt);
    EXPECT_EQ(Complete(server.Url("/quick")).body, "here");
    EXPECT_FALSE(stalled->IsDone());
    // Dropping a request that is still under way cancels it, and the client no longer counts it.
    stalled.reset();
    EXPECT_EQ(web.InFlight(), 0);

    web.m_Limits.total = 50ms;
    EXPECT_EQ(Complete(server.Url("/slow")).result, ConnectionError);
}

TEST_F(WebTest, AFormArrivesAsItWasWritten) {
    // These characters have a meaning in an encoded form: %41 would arrive as A, and + as a space,
    // if they were not escaped.
    const WebForm form{{{"a b", "1+1=2 & é\n%41"}, {"empty", ""}}};
    Complete(server.Url("/post"), form);
    EXPECT_THAT(server.TakeRequests().at(0).form, testing::ElementsAreArray(form.fields));
}

TEST(WebPageTest, GivesTheWordsAndLinksOfAPage) {
    // Markup inside the script and the comment gives no link, nor does an anchor without href or
    // one cut off by the end of the page. data-href is passed over for the real HREF, and the alt
    // text of an image serves as the words of its link.
    const auto page = WebPage::FromHtml(R"(<html><TITLE>Our  apps</TITLE><script>if (a<b) run("<a href=x>")</script>
        <!-- <a href="hidden">no</a> --><p>Paint &amp; <b>play</b></p><a name="top"></a>
        <A data-href="no" HREF = 'store?a=1&amp;b=2'><img alt="Huelet"></A><a href=back></a><a href="cut)");
    EXPECT_EQ(page.title, "Our apps");
    EXPECT_EQ(page.text, "Paint & play");
    EXPECT_THAT(page.links,
                testing::ElementsAre(WebPage::Link{"Huelet", "store?a=1&b=2"}, WebPage::Link{"back", "back"}));
}

}  // namespace
}  // namespace Quorlin

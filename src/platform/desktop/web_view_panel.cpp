/*
 * Fetches a page in a routine, keeps what was read from it, and builds an overlay out of that.
 * Load and Reset both stop the running download first, so that an older page cannot arrive over a
 * newer one. Whatever comes in passes through SetPage, which stores it whether or not the view is
 * up and rebuilds the overlay only when there is one. A page can thus load unseen, and Show later
 * finds it in `m_Page`.
 */
#include "platform/desktop/web_view_panel.h"

#include "engine/ui/scroll_view.h"
#include "platform/desktop/system_ui.h"
#include "platform/web.h"

namespace Quorlin {

void WebViewPanel::Reset(float topGap) {
    m_TopGap = topGap;
    m_Download.Stop();
    SetPage({.text = "Loading…"});
}

void WebViewPanel::Load(const std::string& url) {
    m_Download.Stop();
    m_Download = Routine::Start(*this, Download(url));
}

Routine WebViewPanel::Download(std::string url) {
    WebResponse response;
    co_await Fetch(url, response);
    WebPage page = WebPage::FromHtml(response.Ok() ? response.body : "The page could not be loaded.");
    // Relative links count from where the body came from, which after a redirect is not the `url`
    // that was asked for.
    for (auto& link : page.links) link.address = Web::Get().Resolve(response.url, link.address);
    SetPage(std::move(page));
}

void WebViewPanel::SetPage(WebPage page) {
    m_Page = std::move(page);
    if (m_View) Show();
}

void WebViewPanel::Show() {
    constexpr size_t kMaxTextBytes = 600;
    constexpr float kMargin = 50;
    // The overlay is built anew each time, so an older one has to go first or the two would lie on
    // top of each other.
    Hide();
    m_View = system_ui::Overlay("WebView", Canvas::kSystem, true);
    Object& sheet = system_ui::Sheet(*m_View, "Sheet", Anchors::Fill(30, 30, 30, 30 + m_TopGap));
    system_ui::Text(sheet, "Title", Anchors::Top(130, 50, kMargin), m_Page.title, 64);
    const std::string ellipsis = m_Page.text.size() > kMaxTextBytes ? "…" : "";
    // The cut falls on the last space at or before byte 600, so that no word is split. If that
    // space is byte 596, bytes 0 to 595 stay and the ellipsis follows.
    const size_t end = ellipsis.empty() ? m_Page.text.size() : m_Page.text.rfind(' ', kMaxTextBytes);
    system_ui::Text(sheet, "Text", Anchors::Top(480, 190, kMargin), m_Page.text.substr(0, end) + ellipsis);
    system_ui::TextButton(sheet, "CloseWebView", Anchors::Bottom(130, kMargin, 200), "Close")
        .m_OnClick.Subscribe(*this, &WebViewPanel::Hide);

    Object& list = sheet.AddChild("Links", Anchors::Fill(kMargin, 220, kMargin, 700));
    list.Add<Graphic>();
    list.Add<Mask>();
    Object& content = list.AddChild("Content", Anchors::Top(0));
    for (const auto& link : m_Page.links) {
        // The handler holds its own copy of the link, as a reference would point into
        // `m_Page.links`, which SetPage replaces.
        system_ui::LinkButton(content, link.label, Anchors()).m_OnClick.Subscribe(*this, [this, link] {
            m_LinkTapped.Raise(link.address);
        });
    }
    content.Add<LayoutGroup>(Axis::Vertical, Vec2{list.LocalRect().Width(), 130}, Vec2(20));
    list.Add<ScrollView>(content, Axis::Vertical);
}

void WebViewPanel::Hide() {
    if (m_View) m_View->DestroyNow();
}

}  // namespace Quorlin

/*
 * Carries requests for dialogs, pages and mail over to the main thread, and answers over to the
 * listeners' thread. Opening a page takes two hops: Navigate asks the listener on the callback
 * thread, and the address it returns goes back to the main thread to be loaded or opened. Public
 * calls therefore return before their work is done, and tasks hold copies of their arguments. The
 * web view and its listener are touched only in main thread tasks.
 */
#include "platform/desktop/desktop_native_library.h"

#include "engine/core/text.h"
#include "platform/desktop/system_ui.h"
#include "platform/links.h"
#include "platform/web.h"

namespace Quorlin {
namespace {

// The strings of a dialog start with these two; each one after them is a button.
constexpr size_t kTitleAndMessage = 2;

}  // namespace

// A link tapped in the page takes the same way as the first address, so the listener is asked
// about it too.
DesktopNativeLibrary::DesktopNativeLibrary() {
    m_WebView.m_LinkTapped.Subscribe(*this, [this](const std::string& url) { NavigateWebView(url); });
}

void DesktopNativeLibrary::loadWebView(const std::string& url, int pixelShift, WebViewListenerPtr listener) {
    MainThreadDispatcher::Enqueue([=, this] {
        // Set before navigating, as NavigateWebView reads it to know whom to ask. Showing the
        // panel is left to displayWebView.
        m_WebViewListener = listener;
        m_WebView.Reset(static_cast<float>(pixelShift));
        NavigateWebView(url);
    });
}

void DesktopNativeLibrary::displayWebView() {
    MainThreadDispatcher::Enqueue([this] { m_WebView.Show(); });
}

void DesktopNativeLibrary::closeWebView() {
    MainThreadDispatcher::Enqueue([this] { m_WebView.Hide(); });
}

void DesktopNativeLibrary::showBrowserView(const std::string& url, int /*pixelScale*/, WebViewListenerPtr listener) {
    Navigate(url, listener, Links::Open);
}

void DesktopNativeLibrary::closeBrowserView(WebViewListenerPtr listener) {
    m_Callbacks.Post([listener] { listener->closeBrowserView(1); });
}

void DesktopNativeLibrary::Navigate(const std::string& url, const WebViewListenerPtr& listener,
                                    const std::function<void(const std::string&)>& follow) {
    // The listener runs here, so a slow one does not hold up a frame. If it returns nothing, the
    // navigation ends without a word to `follow`.
    m_Callbacks.Post([=] {
        if (const auto target = listener->redirectURL(url)) MainThreadDispatcher::Enqueue([=] { follow(*target); });
    });
}

void DesktopNativeLibrary::NavigateWebView(const std::string& url) {
    // The listener is remembered because another loadWebView may run while the answer is on its
    // way. If A is asked and B has taken over by then, `asked` is still A, and A's page is dropped
    // instead of replacing B's.
    Navigate(url, m_WebViewListener, [this, asked = m_WebViewListener](const std::string& target) {
        const bool isSuperseded = asked != m_WebViewListener;
        if (!isSuperseded) m_WebView.Load(target);
    });
}

void DesktopNativeLibrary::showDialog(const Strings& strings, AlertListenerPtr listener) { Ask(strings, {}, listener); }

void DesktopNativeLibrary::showParentalDialog(const Strings& strings, AlertListenerPtr listener) {
    Ask(strings, {}, listener);
}

void DesktopNativeLibrary::showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl,
                                             AlertListenerPtr listener) {
    // The listener is told the label of the tapped button, so kAgree and kDecline are both the
    // words shown and the answers given.
    Ask({"Before you start", "Do you agree to our terms of service and privacy policy?", kAgree, kDecline},
        {{"Terms of Service", serviceUrl}, {"Privacy Policy", privacyUrl}}, listener);
}

void DesktopNativeLibrary::showConsentUpdateDialog(const std::string& url, const std::string& status,
                                                   AlertListenerPtr listener) {
    Ask({"Your consent", "Your answer so far: " + status, kAgree, kDecline}, {{"Privacy Policy", url}}, listener);
}

void DesktopNativeLibrary::sendEmail(const std::string& body, const std::string& subject, const std::string& sendTo) {
    // Subject and body are encoded so that an ampersand in them does not start a new field. The
    // address gets its @ sign back, to stay in the usual form.
    const auto link = fmt::format("mailto:{}?subject={}&body={}", ReplaceAll(UrlEncode(sendTo), "%40", "@"),
                                  UrlEncode(subject), UrlEncode(body));
    MainThreadDispatcher::Enqueue([link] { Links::Open(link); });
}

void DesktopNativeLibrary::Ask(const Strings& strings, const std::vector<WebPage::Link>& links,
                               const AlertListenerPtr& listener) {
    // At least three strings, as the first two are read by index below and a dialog without a
    // button could not be closed. When this fails, the listener is not called.
    if (strings.size() <= kTitleAndMessage) return Log::Error("A dialog needs a title, a message and a button");
    MainThreadDispatcher::Enqueue([=, this] {
        constexpr float kWordsHeight = 380, kRow = 150, kMargin = 50;
        // One row for each link and each button. Two links and two buttons make 2 + 4 - 2 = 4
        // rows, and a sheet 380 + 600 + 30 = 1010 high.
        const auto rows = static_cast<float>(links.size() + strings.size() - kTitleAndMessage);
        Object& dialog = system_ui::Overlay("NativeDialog", Canvas::kSystem, true);
        Object& sheet = system_ui::Sheet(dialog, "Sheet", Anchors::Centered({780, kWordsHeight + rows * kRow + 30}));
        system_ui::Text(sheet, "Title", Anchors::Top(100, 40, kMargin), strings[0], 58);
        system_ui::Text(sheet, "Message", Anchors::Top(210, 145, kMargin), strings[1]);

        float top = kWordsHeight;
        // The exchange hands out the current top and moves it on by a row: 380, 530, 680. Buttons
        // are 20 shorter than a row, which leaves the gap between them.
        const auto nextRow = [&] { return Anchors::Top(kRow - 20, std::exchange(top, top + kRow), kMargin); };
        for (const auto& link : links) {
            auto& button = system_ui::LinkButton(sheet, link.label, nextRow());
            button.m_OnClick.Subscribe(dialog, [link] { Links::Open(link.address); });
        }
        for (const std::string& label : std::span(strings).subspan(kTitleAndMessage)) {
            // The dialog goes before the listener is told, so one that opens another dialog does
            // not find this one still up. The label is captured by value because the list it comes
            // from ends with this task.
            system_ui::TextButton(sheet, label, nextRow(), label).m_OnClick.Subscribe(dialog, [=, this, &dialog] {
                dialog.DestroyNow();
                m_Callbacks.Post([=] { listener->onButtonTapped(label); });
            });
        }
    });
}

}  // namespace Quorlin

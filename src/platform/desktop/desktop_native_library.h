#pragma once

#include "engine/core/threads.h"
#include "platform/desktop/web_view_panel.h"
#include "platform/native_library.h"

namespace Quorlin {

/// Dialogs as plain panels, the browser and mail through the link opener, and a web view of words and links. Each call
/// is carried out on the main thread with the next frame; listeners are called on a second thread, as on a phone.
class DesktopNativeLibrary : public NativeLibrary, private Trackable {
public:
    DesktopNativeLibrary();

    void loadWebView(const std::string& url, int pixelShift, WebViewListenerPtr listener) override;
    void displayWebView() override;
    void closeWebView() override;
    void showBrowserView(const std::string& url, int pixelScale, WebViewListenerPtr listener) override;
    /// The user's browser is not the app's to close, so this only reports back, with 1.
    void closeBrowserView(WebViewListenerPtr listener) override;

    void showDialog(const Strings& strings, AlertListenerPtr listener) override;
    void showParentalDialog(const Strings& strings, AlertListenerPtr listener) override;
    void showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl,
                           AlertListenerPtr listener) override;
    void showConsentUpdateDialog(const std::string& url, const std::string& status, AlertListenerPtr listener) override;
    void sendEmail(const std::string& body, const std::string& subject, const std::string& sendTo) override;

private:
    /// `links` are buttons above the others that open a page and leave the dialog up.
    void Ask(const Strings& strings, const std::vector<WebPage::Link>& links, const AlertListenerPtr& listener);
    /// Asks the listener, and then hands the address that it allows, if any, to `follow` on the main thread.
    void Navigate(const std::string& url, const WebViewListenerPtr& listener,
                  const std::function<void(const std::string&)>& follow);
    void NavigateWebView(const std::string& url);

    WebViewPanel m_WebView;
    WebViewListenerPtr m_WebViewListener;
    WorkerThread m_Callbacks;
};

}  // namespace Quorlin

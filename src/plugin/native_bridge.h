#pragma once

#include <functional>

#include "engine/core/event.h"
#include "platform/native_library.h"

/// The plugin's side of the native library. Every handler and redirect function given here runs on the library's
/// thread, and hands whatever touches the scene to the `MainThreadDispatcher`.
namespace Quorlin::VantorPlugin {

/// Finds the native library, for the web view and the dialogs alike.
struct NativePluginManager {
    static NativeLibrary& PluginInstance() { return NativeLibrary::Get(); }
};

using IntHandler = std::function<void(int)>;
using StringHandler = std::function<void(const std::string&)>;

namespace WebView {

/// The address to follow, or none to cancel the navigation.
using Redirect = std::function<std::optional<std::string>(const std::string&)>;

class WebViewCallback : public NativeLibrary::WebViewListener {
public:
    /// Without a redirect function every navigation is cancelled.
    WebViewCallback(StringHandler onUrl, Redirect redir) : urlHandler(std::move(onUrl)), redirect(std::move(redir)) {}
    explicit WebViewCallback(IntHandler onClose) : closeBrowserHandler(std::move(onClose)) {}

    void closeBrowserView(int status) override;
    std::optional<std::string> redirectURL(const std::string& url) override;

private:
    IntHandler closeBrowserHandler;
    StringHandler urlHandler;  ///< The library has nothing to tell it.
    Redirect redirect;
};

struct AndroidWV {
    static void openWebView(const std::string& webURL, int pixelScale, Redirect redir, StringHandler handler);
    static void loadWebView(const std::string& url, int pixelShift, Redirect redir, StringHandler handler);
    static void displayWebView();
    static void closeWebView();
    /// Closes the browser view of `openWebView`.
    static void closeWebView(IntHandler closeBrowserHandler);
};

/// The host's web view: a page is loaded unseen, and displayed later.
struct WebViewManager {
    void loadWebView(const std::string& webURL, Redirect redir, StringHandler handler) const {
        webView.loadWebView(webURL, 0, std::move(redir), std::move(handler));
    }
    void displayWebView() const { webView.displayWebView(); }
    void closeWebView() const { webView.closeWebView(); }

    AndroidWV webView;
    Event<int> webViewClosed;
};

}  // namespace WebView

namespace UI {

class DialogCallback : public NativeLibrary::AlertListener {
public:
    /// `handler` gets the tapped label's first place in `strings`, less the title and the message: the button's
    /// index, or -3 for a label that is not there.
    DialogCallback(NativeLibrary::Strings strings, IntHandler handler)
        : intHandler(std::move(handler)), buttons(std::move(strings)) {}
    explicit DialogCallback(StringHandler handler) : strHandler(std::move(handler)) {}

    void onButtonTapped(const std::string& label) override;

private:
    IntHandler intHandler;
    StringHandler strHandler;
    NativeLibrary::Strings buttons;
};

struct AndroidUI {
    static void showDialog(const NativeLibrary::Strings& strings, IntHandler handler);
    static void showParentalDialog(const NativeLibrary::Strings& strings, StringHandler handler);
    static void showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl, StringHandler handler);
    static void showConsentUpdateDialog(const std::string& url, const std::string& status, StringHandler handler);
    static void sendEmail(const std::string& body, const std::string& subject, const std::string& sendTo);
};

}  // namespace UI
}  // namespace Quorlin::VantorPlugin

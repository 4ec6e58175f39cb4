/*
 * Wraps the caller's functions in listener objects, hands these to the native library, and turns
 * what the library reports back into calls of those functions. Requests pass through `AndroidWV`
 * or `AndroidUI`, and answers return through `WebViewCallback` or `DialogCallback`. Nothing here
 * keeps a listener once it has been handed over as a shared pointer.
 */
#include "plugin/native_bridge.h"

#include <algorithm>

namespace Quorlin::VantorPlugin {
namespace {

NativeLibrary& Native() { return NativePluginManager::PluginInstance(); }

}  // namespace

namespace WebView {

void WebViewCallback::closeBrowserView(int status) {
    // A listener made for an open page carries no closing handler, and calling an empty
    // `std::function` would throw.
    if (closeBrowserHandler) closeBrowserHandler(status);
}

std::optional<std::string> WebViewCallback::redirectURL(const std::string& url) {
    Log::Debug("Redirecting to {}", url);
    return redirect ? redirect(url) : std::nullopt;
}

void AndroidWV::openWebView(const std::string& webURL, int pixelScale, Redirect redir, StringHandler handler) {
    Native().showBrowserView(webURL, pixelScale,
                             std::make_shared<WebViewCallback>(std::move(handler), std::move(redir)));
}

void AndroidWV::loadWebView(const std::string& url, int pixelShift, Redirect redir, StringHandler handler) {
    Native().loadWebView(url, pixelShift, std::make_shared<WebViewCallback>(std::move(handler), std::move(redir)));
}

void AndroidWV::displayWebView() { Native().displayWebView(); }

void AndroidWV::closeWebView() { Native().closeWebView(); }

void AndroidWV::closeWebView(IntHandler closeBrowserHandler) {
    // This listener has a closing handler alone, so it would answer a redirect request with none.
    Native().closeBrowserView(std::make_shared<WebViewCallback>(std::move(closeBrowserHandler)));
}

}  // namespace WebView

namespace UI {

void DialogCallback::onButtonTapped(const std::string& label) {
    constexpr int kTitleAndMessage = 2;
    Log::Debug("Button tapped: {}", label);
    // A listener made with a string handler has no list of buttons, so the label itself is passed
    // on.
    if (strHandler) return strHandler(label);
    if (!intHandler || buttons.empty()) return;
    const auto match = std::ranges::find(buttons, label);
    // The list starts with the title and the message. For {title, message, "Yes", "No"}, "No" is
    // found at 3 and reported as 1, while an unknown label gives -1 - 2 = -3. Buttons with equal
    // labels all report the first one's index.
    intHandler((match == buttons.end() ? -1 : static_cast<int>(match - buttons.begin())) - kTitleAndMessage);
}

void AndroidUI::showDialog(const NativeLibrary::Strings& strings, IntHandler handler) {
    Native().showDialog(strings, std::make_shared<DialogCallback>(strings, std::move(handler)));
}

void AndroidUI::showParentalDialog(const NativeLibrary::Strings& strings, StringHandler handler) {
    Native().showParentalDialog(strings, std::make_shared<DialogCallback>(std::move(handler)));
}

void AndroidUI::showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl, StringHandler handler) {
    Native().showConsentDialog(serviceUrl, privacyUrl, std::make_shared<DialogCallback>(std::move(handler)));
}

void AndroidUI::showConsentUpdateDialog(const std::string& url, const std::string& status, StringHandler handler) {
    Native().showConsentUpdateDialog(url, status, std::make_shared<DialogCallback>(std::move(handler)));
}

void AndroidUI::sendEmail(const std::string& body, const std::string& subject, const std::string& sendTo) {
    Log::Debug("sendEmail android ui");
    Native().sendEmail(body, subject, sendTo);
}

}  // namespace UI
}  // namespace Quorlin::VantorPlugin

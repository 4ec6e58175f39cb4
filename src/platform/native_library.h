#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"

namespace Quorlin {

/// The device's own dialogs, web view, browser and mail composer. Any thread may call it. It answers on a thread of
/// its own, from which the scene is only reached through the `MainThreadDispatcher`.
class NativeLibrary : public Service<NativeLibrary> {
public:
    struct WebViewListener {
        virtual ~WebViewListener() = default;
        virtual void closeBrowserView(int status) = 0;
        /// Asked before every navigation, the first too: the address to follow, or none to stay.
        virtual std::optional<std::string> redirectURL(const std::string& url) = 0;
    };
    struct AlertListener {
        virtual ~AlertListener() = default;
        virtual void onButtonTapped(const std::string& label) = 0;
    };
    using WebViewListenerPtr = std::shared_ptr<WebViewListener>;
    using AlertListenerPtr = std::shared_ptr<AlertListener>;
    /// A title, a message, then the labels of the buttons.
    using Strings = std::vector<std::string>;

    /// What the consent dialogs report.
    static constexpr const char* kAgree = "Agree";
    static constexpr const char* kDecline = "Decline";

    virtual ~NativeLibrary() = default;

    /// Loads a page without showing it. The view will leave `pixelShift` logical pixels free above it.
    virtual void loadWebView(const std::string& url, int pixelShift, WebViewListenerPtr listener) = 0;
    virtual void displayWebView() = 0;
    /// The page stays loaded, and can be displayed again.
    virtual void closeWebView() = 0;
    /// `pixelScale` is a wish for the page's zoom, which a browser may ignore.
    virtual void showBrowserView(const std::string& url, int pixelScale, WebViewListenerPtr listener) = 0;
    virtual void closeBrowserView(WebViewListenerPtr listener) = 0;

    virtual void showDialog(const Strings& strings, AlertListenerPtr listener) = 0;
    /// The message is the question, and the buttons are the answers to choose from.
    virtual void showParentalDialog(const Strings& strings, AlertListenerPtr listener) = 0;
    virtual void showConsentDialog(const std::string& serviceUrl, const std::string& privacyUrl,
                                   AlertListenerPtr listener) = 0;
    /// `status` is the earlier answer, in words.
    virtual void showConsentUpdateDialog(const std::string& url, const std::string& status,
                                         AlertListenerPtr listener) = 0;
    virtual void sendEmail(const std::string& body, const std::string& subject, const std::string& sendTo) = 0;
};

}  // namespace Quorlin

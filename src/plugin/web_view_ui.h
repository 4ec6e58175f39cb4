#pragma once

#include <atomic>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Quorlin::VantorPlugin::WebView {

/// A backdrop with a close button, for a native web view to lie on. It is built under the object named "Canvas", and
/// does nothing in a scene without one.
class WebViewUI : public Component {
public:
    void CreateButtonStrip();
    /// After `CreateButtonStrip`.
    void CreateCloseButton();
    void OpenWebView();
    /// From any thread; the panel closes with the next frame.
    void CloseWebView() { webViewClose = true; }

    /// Raised with 1.
    Event<int> webViewClosed;

private:
    void Awake() override;
    void Update() override;

    Handle<Object> webPanel;
    Handle<Object> buttonStrip;
    std::atomic<bool> webViewClose = false;
};

}  // namespace Quorlin::VantorPlugin::WebView

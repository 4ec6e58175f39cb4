/*
 * Builds a cyan backdrop under the scene's canvas object and shows or hides it on request. The
 * panel has to exist before the strip and the strip before the close button, since each builder
 * returns quietly when its parent is missing.
 */
#include "plugin/web_view_ui.h"

#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace Quorlin::VantorPlugin::WebView {
namespace {

constexpr Color kCyan{0, 1, 1, 1};
constexpr float kStripHeight = 50;
constexpr Vec2 kCloseSize{100, 100};

}  // namespace

void WebViewUI::Awake() {
    Object* canvas = World::Find("Canvas");
    if (!canvas) return Log::Error("The web panel needs an object named \"Canvas\"");
    webPanel = canvas->AddChild("WebPanel", Anchors::Fill());
    webPanel->Add<Panel>(ShapeStyle{.fill = kCyan});
    webPanel->SetActive(false);
}

void WebViewUI::CreateButtonStrip() {
    if (!webPanel) return;
    buttonStrip = webPanel->AddChild("ButtonStrip", Anchors::Top(kStripHeight));
    buttonStrip->Add<Panel>(ShapeStyle{.fill = kBlack});
    webPanel->SetActive(false);
}

void WebViewUI::CreateCloseButton() {
    if (!buttonStrip) return;
    Object& button = buttonStrip->AddChild("CloseButton", Anchors::Corner(Anchor::kTopLeft, kCloseSize));
    button.Add<Panel>(ShapeStyle{.fill = kWhite});
    button.Add<Button>().m_OnClick.Subscribe(*this, &WebViewUI::CloseWebView);
}

void WebViewUI::OpenWebView() {
    if (webPanel) webPanel->SetActive(true);
}

void WebViewUI::Update() {
    // The exchange reads and clears the flag in one step, so several requests before a frame raise
    // the event once. The event is raised even when there is no panel.
    if (!webViewClose.exchange(false)) return;
    if (webPanel) webPanel->SetActive(false);
    webViewClosed.Raise(1);
}

}  // namespace Quorlin::VantorPlugin::WebView

/*
 * Opens dialogs of two kinds: native alerts go through `AndroidUI`, and the plugin's own are
 * copied from templates and then given their texts and handler. The templates come from the host's
 * resources, so `PluginManager::Instance` must be set before one of the plugin's own dialogs is
 * opened.
 */
#include "plugin/ui_manager.h"

#include "platform/network.h"
#include "plugin/dialogs/consent_dialog.h"
#include "plugin/dialogs/parental_gate.h"
#include "plugin/dialogs/rating.h"
#include "plugin/plugin_manager.h"

namespace Quorlin::VantorPlugin::UI {
namespace {

const PluginResources& Resources() { return *PluginManager::Instance->Resources; }

}  // namespace

void UIManager::showDialog(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, IntHandler handler) const {
    // Without buttons nothing opens, and the handler is not called.
    if (buttons.empty()) return Log::Error("Alert requires at least 1 button");
    // The title and the message must come first, in these two places, because `DialogCallback`
    // subtracts two from the label's position.
    NativeLibrary::Strings strings{title, message};
    strings.insert(strings.end(), buttons.begin(), buttons.end());
    ui.showDialog(strings, std::move(handler));
}

void UIManager::showParentalDialog(int num1, int num2, BoolHandler handler) const {
    auto& gate = *Resources().ParentalGate.Instantiate().Get<ParentalGate>();
    gate.question = fmt::format("{} × {} =", num1, num2);
    // The answer is kept as text: 6 and 7 give the question "6 × 7 =" and the answer "42".
    gate.answer = std::to_string(num1 * num2);
    gate.handler = std::move(handler);
}

void UIManager::ShowRateUsDialog(BoolHandler handler, bool /*requestNative*/) const {
    auto& dialog = *Resources().RateUsDialog.Instantiate().Get<RateUsDialog>();
    dialog.SetButtonText(Localized("ok", "Ok"), Localized("later", "Later"));
    dialog.handler = std::move(handler);
}

void UIManager::ShowRateUsWithFeedback(BoolHandler handler) const {
    auto& dialog = *Resources().RateUsStar.Instantiate().Get<RateUs>();
    // The question mark is added after the lookup, so the localised text should not bring its own.
    dialog.SetButtonText(Localized("enjoying_quillo_world", "Enjoying Quillo World") + " ?", Localized("ok", "OK"),
                         Localized("not_now", "Not now"), std::move(handler));
}

void UIManager::showConsentDialog(std::function<void()> handler) const {
    Resources().Consent.Instantiate().Get<ConsentDialog>()->action = std::move(handler);
}

void UIManager::ShowFeedbackDialog() const {
    if (Network::IsReachable()) Resources().Feedback.Instantiate();
}

}  // namespace Quorlin::VantorPlugin::UI

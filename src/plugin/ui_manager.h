#pragma once

#include "plugin/native_bridge.h"

namespace Quorlin::VantorPlugin::UI {

using BoolHandler = std::function<void(bool)>;

/// Opens the native dialogs and the plugin's own.
class UIManager {
public:
    /// A native alert. `handler` gets the tapped button's index, on the native library's thread.
    void showDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                    IntHandler handler) const;
    void SendEmail(const std::string& body, const std::string& subject, const std::string& sendTo) const {
        ui.sendEmail(body, subject, sendTo);
    }

    // The plugin's own dialogs. They answer on the main thread, and go with their scene without answering.

    /// Asks for the product of the two numbers; true only for the right answer.
    void showParentalDialog(int num1, int num2, BoolHandler handler) const;
    /// True for "rate now". No device here has a rating dialog of its own to ask for.
    void ShowRateUsDialog(BoolHandler handler, bool requestNative = false) const;
    /// True when the stars led to the store page.
    void ShowRateUsWithFeedback(BoolHandler handler) const;
    void showConsentDialog(std::function<void()> handler) const;
    /// Does nothing without a network.
    void ShowFeedbackDialog() const;

private:
    AndroidUI ui;
};

}  // namespace Quorlin::VantorPlugin::UI

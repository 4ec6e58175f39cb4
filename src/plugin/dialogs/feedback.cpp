/*
 * Joins the typed text with a description of the device and posts both as a web form. `Send`
 * starts the post on the plugin's host and hands it a handle to the form, which is closed when the
 * request ends.
 */
#include "plugin/dialogs/feedback.h"

#include "engine/core/application.h"
#include "platform/device_info.h"
#include "plugin/plugin_manager.h"
#include "plugin/utilities.h"

namespace Quorlin::VantorPlugin {

void Feedback::Send() {
    if (feedback->m_Text.empty()) return;
    // Stops a second tap from posting the message twice; it is not enabled again, since the form
    // closes after the post.
    send->m_Interactable = false;
    const auto device = DeviceInfo::Get().DescribeHardware();
    auto message = fmt::format(
        "{}\n\n\nApp Name - {}\nDevice Model - {}\nDevice Type - {}\nOperating System - {}\nSystem Memory Size - {} MB"
        "\nProcessor Type - {}\nGraphics Device Name - {}\nGraphics Memory Size - {} MB",
        feedback->m_Text, Application::kName, device.model, device.type, device.operatingSystem, device.memoryMb,
        device.processor, device.graphicsDevice, device.graphicsMemoryMb);
    Utilities::StartCoroutine(Post(std::move(message), *this));
}

Routine Feedback::Post(std::string message, Handle<Feedback> form) {
    const VantorPluginConfig& config = PluginManager::Instance->Config;
    WebForm fields;
    fields.fields.emplace_back("message", message);
    fields.fields.emplace_back("mail", config.FEEDBACK_MAIL);
    WebResponse response;
    co_await PostForm(config.FEEDBACK_URL(), fields, response);
    if (!response.Ok()) Log::Info("The feedback was not sent: {}", response.error);
    // The form may have been closed while the request ran, and then there is nothing left to
    // close.
    if (form) form->Close();
}

}  // namespace Quorlin::VantorPlugin

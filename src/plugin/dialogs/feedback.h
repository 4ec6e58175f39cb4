#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"

namespace Quorlin::VantorPlugin {

/// Posts a typed message, with a description of the device, to the maker.
class Feedback : public Component {
public:
    Feedback(InputField& feedback, Button& send) : feedback(feedback), send(send) {}

    /// Does nothing while the text is empty. The form closes when the post ends, however it ends.
    void Send();
    void Close() { Owner().DestroyNow(); }

    Handle<InputField> feedback;
    Handle<Button> send;

private:
    /// Runs on the plugin's host, so that closing the form does not call the message back.
    static Routine Post(std::string message, Handle<Feedback> form);
};

}  // namespace Quorlin::VantorPlugin

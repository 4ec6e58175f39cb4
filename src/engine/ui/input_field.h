#pragma once

#include "engine/ui/graphics.h"

namespace Quorlin {

/// Takes whatever is typed while it runs, so a screen has one at a time.
class InputField : public Component {
public:
    static constexpr size_t kMaxBytes = 1000;

    /// `label` shows the text with a caret, or `hint` in half its colour while there is none.
    InputField(Label& label, std::string hint) : m_Label(label), m_Hint(std::move(hint)) {}

    std::string m_Text;

private:
    void Update() override;
    void BeforeDraw() override;

    Handle<Label> m_Label;
    std::string m_Hint;
};

}  // namespace Quorlin

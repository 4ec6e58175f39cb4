#include "engine/ui/input_field.h"

#include "engine/input/input.h"

namespace Quorlin {
namespace {

void EraseLastCharacter(std::string& utf8) {
    while (!utf8.empty()) {
        const bool isContinuation = (utf8.back() & 0xc0) == 0x80;
        utf8.pop_back();
        if (!isContinuation) return;
    }
}

}  // namespace

void InputField::Update() {
    for (const char byte : Input::TypedText()) {
        if (byte == Input::kBackspace) {
            EraseLastCharacter(m_Text);
        } else {
            m_Text += byte;
        }
    }
    while (m_Text.size() > kMaxBytes) EraseLastCharacter(m_Text);
}

void InputField::BeforeDraw() {
    m_Label->m_Text = m_Text.empty() ? m_Hint : m_Text + "|";
    m_Label->m_Color.a = m_Text.empty() ? 0.5f : 1;
}

}  // namespace Quorlin

/*
 * Runs a sum that must be answered in two digits: `setVars` stores the handler and draws the
 * numbers, `setInt` gathers the digits, and `Finish` reports the result and closes the popup.
 */
#include "shell/parental_popup.h"

#include "engine/core/random.h"

namespace Quorlin {

void ParentalPopup::Awake() {
    m_Instance = *this;
    wrongSoundSrc->SetEnabled(false);
}

void ParentalPopup::setVars(Handler handler) {
    m_Handler = std::move(handler);
    generateNumbers();
}

void ParentalPopup::generateNumbers() {
    constexpr int kLeast = 5, kBeyondGreatest = 9;
    m_number1 = Random::Range(kLeast, kBeyondGreatest);
    // The numbers differ and are at least 5, so the smallest sum is 5 + 6 = 11, which already
    // needs two digits.
    do {
        m_number2 = Random::Range(kLeast, kBeyondGreatest);
    } while (m_number2 == m_number1);
    ShowAnswer(" ??");
}

void ParentalPopup::ShowAnswer(std::string_view answer) {
    m_text->m_Text = fmt::format("What is {} + {} = {}", m_number1, m_number2, answer);
}

void ParentalPopup::setInt(int num) {
    constexpr float kSecondsAfterWrongAnswer = 1;
    if (++m_numCount != 2) {
        m_ans = num;
        return ShowAnswer(fmt::format("{}?", m_ans));
    }
    // Digits 1 and 3 give 1 * 10 + 3 = 13.
    m_ans = m_ans * 10 + num;
    ShowAnswer(std::to_string(m_ans));
    if (m_ans == m_number1 + m_number2) return Finish(true);

    wrongSoundSrc->SetEnabled(true);
    Log::Debug("wrong");
    CallLater(*this, kSecondsAfterWrongAnswer, [this] { WrongAns(); });
}

void ParentalPopup::Finish(bool right) {
    // Reports first, because the handler is stored in the popup that `Destruction` removes.
    if (m_Handler) m_Handler(right);
    Destruction();
}

}  // namespace Quorlin

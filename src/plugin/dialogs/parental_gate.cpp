/*
 * Collects typed digits and checks them once they are as long as the answer. The check runs as a
 * routine with pauses, and its job handle blocks further presses until it ends. A right answer
 * turns green and closes the gate; a wrong one turns red, shakes and is cleared.
 */
#include "plugin/dialogs/parental_gate.h"

namespace Quorlin::VantorPlugin {
namespace {

constexpr float kPauseSeconds = 0.5f;
constexpr Color kRight{0, 1, 0, 1};
constexpr Color kWrong{1, 0, 0, 1};

}  // namespace

void ParentalGate::ButtonPressed(const std::string& num) {
    if (checkCoroutine.IsRunning()) return;
    typed += num;
    UpdateText();
    // With the answer "12", the first digit only shows and the second starts the check.
    if (typed.size() >= answer.size()) checkCoroutine = StartRoutine(Check());
}

void ParentalGate::SetQuestionText(Label& label) {
    questionText = label;
    questionText->m_Text = question;
}

void ParentalGate::UpdateText() {
    if (answerText) answerText->m_Text = typed;
}

Routine ParentalGate::Check() {
    co_await Seconds(kPauseSeconds);
    if (typed == answer) {
        answerText->m_Color = kRight;
        co_await Seconds(kPauseSeconds);
        co_return Close(true);
    }
    const Color former = std::exchange(answerText->m_Color, kWrong);
    co_await Shake();
    answerText->m_Color = former;
    typed.clear();
    UpdateText();
}

Routine ParentalGate::Shake() {
    constexpr float kReach = 10;
    constexpr float kStep = 0.5f;
    const float start = answerText->Owner().m_Rect.position.x;
    // 4 * pi / 0.5 is about 25.1, so steps 0 to 25 take 26 frames and make two full swings of 10
    // to either side.
    for (int step = 0; step <= static_cast<int>(4 * kPi / kStep); ++step) {
        answerText->Owner().m_Rect.position.x = start + kReach * std::sin(static_cast<float>(step) * kStep);
        co_await NextFrame();
    }
    // The last step is not quite at zero, so the exact position is put back to keep repeated
    // shakes from drifting.
    answerText->Owner().m_Rect.position.x = start;
    co_await Seconds(kPauseSeconds);
}

void ParentalGate::Close(bool passed) {
    Owner().DestroyNow();
    if (handler) handler(passed);
}

void PGButton::Pressed() {
    if (parentalGate) parentalGate->ButtonPressed(Owner().m_Name);
}

}  // namespace Quorlin::VantorPlugin

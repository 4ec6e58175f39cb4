#pragma once

#include "engine/ui/graphics.h"

namespace Quorlin::VantorPlugin {

/// A question for grown-ups, answered on a pad of digits. A wrong answer is cleared, and can be tried again.
class ParentalGate : public Component {
public:
    explicit ParentalGate(Label& message) : message(message) {}

    /// Ignored while an answer is being checked.
    void ButtonPressed(const std::string& num);
    void Exit() { Close(false); }

    void SetAnswerText(Label& label) { answerText = label; }
    /// Also shows `question` in it.
    void SetQuestionText(Label& label);
    void SetMessageText(const std::string& text) { message->m_Text = text; }
    void UpdateText();

    std::string answer;
    std::string question;
    Handle<Label> message;
    /// Called once: with true after the right answer, with false when the gate is closed.
    std::function<void(bool)> handler;

private:
    Routine Check();
    Routine Shake();
    void Close(bool passed);

    Handle<Label> answerText;
    Handle<Label> questionText;
    std::string typed;
    Job checkCoroutine;
};

/// Types its object's name into the gate above it.
class PGButton : public Component {
public:
    void Pressed();

private:
    void Start() override { parentalGate = Owner().GetInParents<ParentalGate>(); }
    Handle<ParentalGate> parentalGate;
};

/// These two hand their object's label to the gate above it.
class AnswerText : public Component {
    void Start() override { Owner().GetInParents<ParentalGate>()->SetAnswerText(*Owner().Get<Label>()); }
};
class QuestionText : public Component {
    void Start() override { Owner().GetInParents<ParentalGate>()->SetQuestionText(*Owner().Get<Label>()); }
};

}  // namespace Quorlin::VantorPlugin

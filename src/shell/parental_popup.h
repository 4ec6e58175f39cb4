#pragma once

#include "engine/media/audio.h"
#include "engine/ui/graphics.h"

namespace Quorlin {

/// A sum with a two-digit answer that a small child is unlikely to give. There is one try.
class ParentalPopup : public Component {
public:
    using Handler = std::function<void(bool right)>;

    /// Sets the handler and asks a new question.
    void setVars(Handler handler);
    void generateNumbers();
    /// Enters a digit. The second one ends the question: a right answer at once, a wrong one after a moment.
    void setInt(int num);
    /// Closes the question without an answer.
    void Destruction() { Owner().DestroyNow(); }

    /// The question made last.
    static inline Handle<ParentalPopup> m_Instance;
    Handle<AudioSource> wrongSoundSrc;  ///< Sounds when it is enabled.
    Handle<Label> m_text;
    Handler m_Handler;

private:
    void Awake() override;
    void ShowAnswer(std::string_view answer);
    void WrongAns() { Finish(false); }
    void Finish(bool right);

    int m_numCount = 0;
    int m_number1 = 0;
    int m_number2 = 0;
    int m_ans = 0;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, wrongSoundSrc, m_text); }
};

}  // namespace Quorlin

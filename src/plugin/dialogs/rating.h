#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace Quorlin::VantorPlugin {

/// Asks to rate now or later; its box springs in.
class RateUsDialog : public Component {
public:
    explicit RateUsDialog(Object& box) : rateUsDialog(box) {}

    /// Fills the first two labels under this object.
    void SetButtonText(const std::string& ok, const std::string& later);
    void RateNow() { Close(true); }
    void Later() { Close(false); }

    static float EaseOutElastic(float start, float end, float value);

    std::function<void(bool)> handler;
    Handle<Object> rateUsDialog;

private:
    void Start() override { StartRoutine(SpringIn()); }
    Routine SpringIn();
    void Close(bool rateNow);
};

/// Asks for stars. Four or five lead to the store page, and one or two to the feedback form.
class RateUs : public Component {
public:
    RateUs(Label& title, Button& submit, Button& later) : submit(submit), later(later), title(title) {}

    void SetButtonText(const std::string& titleText, const std::string& submitLabel, const std::string& notNowText,
                       std::function<void(bool)> onResult);
    /// `index` counts from 0.
    void Star(int index);
    void Submit();
    void Rate();
    void Feedback();
    /// These two close it without an answer.
    void NotNow() { Owner().DestroyNow(); }
    void Background();

    std::vector<Handle<Image>> stars;
    Sprite hollowStar;
    Sprite ratedStar;
    /// Both wait for the first star.
    Handle<Button> submit;
    Handle<Button> later;
    Handle<Label> title;
    Color enabledColor = Color::Hex(0x1d8453);

private:
    void Answer(bool rated) const;

    int starsGiven = 0;
    Handle<Label> submitText;
    Handle<Label> laterText;
    std::function<void(bool)> handler;
};

}  // namespace Quorlin::VantorPlugin

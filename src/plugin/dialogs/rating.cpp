/*
 * Runs two rating dialogs: a plain one with two buttons that springs into view, and one with stars
 * whose count decides what follows. In the second, `Star` records the count and `Submit` acts on
 * it, going to the store page, to the feedback form or just closing. Both report through
 * `handler`, where true means that the user chose to rate.
 */
#include "plugin/dialogs/rating.h"

#include "common/transform_extension.h"
#include "platform/links.h"
#include "plugin/plugin_manager.h"

namespace Quorlin::VantorPlugin {

void RateUsDialog::SetButtonText(const std::string& ok, const std::string& later) {
    const auto labels = TransformExtension::GetComponentsInChildren<Label>(Owner(), {});
    // The order of the labels in the tree matters: the first is the accepting one. `at` throws
    // when there are fewer than two.
    labels.at(0)->m_Text = ok;
    labels.at(1)->m_Text = later;
}

float RateUsDialog::EaseOutElastic(float start, float end, float value) {
    constexpr float kPeriod = 0.3f;
    if (value == 0) return start;
    if (value == 1) return end;
    // A sine wave that dies away around `end`. From 0.5 to 1, a value of 0.15 gives 0.5 * 0.354 *
    // 1 + 1, about 1.18, so the dialog overshoots before it settles.
    return (end - start) * std::exp2(-10 * value) * std::sin((value - kPeriod / 4) * 2 * kPi / kPeriod) + end;
}

Routine RateUsDialog::SpringIn() {
    constexpr int kFrames = 50;
    // The last frame is included so that the value reaches exactly 1, which leaves the scale at
    // its end value.
    for (int frame = 0; frame <= kFrames; ++frame) {
        rateUsDialog->m_Scale = Vec3(EaseOutElastic(0.5f, 1, static_cast<float>(frame) / kFrames));
        co_await NextFrame();
    }
}

void RateUsDialog::Close(bool rateNow) {
    Owner().DestroyNow();
    if (handler) handler(rateNow);
}

void RateUs::SetButtonText(const std::string& titleText, const std::string& submitLabel, const std::string& notNowText,
                           std::function<void(bool)> onResult) {
    handler = std::move(onResult);
    submitText = submit->Owner().GetInChildren<Label>();
    laterText = later->Owner().GetInChildren<Label>();
    submitText->m_Text = submitLabel;
    laterText->m_Text = notNowText;
    title->m_Text = titleText;
}

void RateUs::Star(int index) {
    if (index < 0 || index >= std::ssize(stars)) return;
    submit->m_Interactable = later->m_Interactable = true;
    // Both labels are set together in `SetButtonText`, so testing one covers the other.
    if (submitText) submitText->m_Color = laterText->m_Color = enabledColor;
    // `index` counts from 0: `Star(2)` gives three stars and fills the sprites 0, 1 and 2.
    starsGiven = index + 1;
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->m_Sprite = i <= index ? ratedStar : hollowStar;
}

void RateUs::Submit() {
    constexpr int kMiddling = 3;
    Log::Debug("submit called starsGiven = {}", starsGiven);
    // Four stars or more open the store, three only answer false, and one or two lead to the
    // feedback form. With none, the dialog closes without calling the handler.
    if (starsGiven > kMiddling) {
        Rate();
    } else if (starsGiven == kMiddling) {
        Answer(false);
    } else if (starsGiven > 0) {
        // Returns here because `Feedback` destroys the dialog itself.
        return Feedback();
    }
    Owner().DestroyNow();
}

void RateUs::Rate() {
    Links::Open(PluginManager::Instance->Config.APP_STORE_URL);
    Answer(true);
}

void RateUs::Feedback() {
    Log::Debug("feedback called");
    PluginManager::Instance->UI.ShowFeedbackDialog();
    Answer(false);
    Owner().DestroyNow();
}

void RateUs::Background() {
    Log::Debug("background called");
    NotNow();
}

void RateUs::Answer(bool rated) const {
    if (handler) handler(rated);
}

}  // namespace Quorlin::VantorPlugin

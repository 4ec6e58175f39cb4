#pragma once

#include <array>

#include "engine/media/audio.h"
#include "engine/ui/graphics.h"

namespace Quorlin {

/// The grown-ups' screen: sound, rating, feedback and the legal pages.
class SettingScreenHandler : public Component {
public:
    static constexpr int kStarCount = 5;

    /// Acts on the name of the pressed button: "Feeback", "RateUS", "Privacy", "TermsOfService" or "Back".
    void buttonHandler();
    void SoundSwitch();
    /// `name` is the star's number, "1" to "5".
    void OnStarClick(std::string_view name);
    /// Three stars or more lead to the store, fewer to the feedback mail.
    void onOk();
    /// Closes the star panel.
    void onLater();
    void feedback(bool takeFeedback);

    static inline Handle<SettingScreenHandler> Instance;
    Sprite Active_Star, Inactive_Star;
    std::array<Handle<Image>, kStarCount> stars;
    Handle<Object> Rate_Us_Popup;
    Handle<Object> Rate_Us_Button;
    Handle<Image> Sound_Btn;
    Sprite Sound_ON, Sound_OFF;
    Handle<AudioSource> ButtonSound;
    Handle<Object> panel;

private:
    void Awake() override { Instance = *this; }
    void Start() override;
    void ShowSoundState();
    void LightStars(int count);

    int starCount = 1;

    void NeedParts(Parts& parts) const override {
        QUORLIN_NEED(parts, Rate_Us_Popup, Rate_Us_Button, Sound_Btn, ButtonSound, panel);
    }
};

}  // namespace Quorlin

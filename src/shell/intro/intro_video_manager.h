#pragma once

#include "engine/media/video_player.h"

namespace Quorlin {

/// Plays the intro, makes the settings that hold for the whole run, and goes on to the home screen.
class IntroVideoManager : public Component {
public:
    /// Only the first call counts: the video may end after it was skipped.
    void ShowHomescreen();

    Handle<Object> m_SkipButton;
    Handle<VideoPlayer> m_IntroVideo;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    Routine OfferSkip();
    void ShowSkipButton() { m_SkipButton->SetActive(true); }

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, m_SkipButton, m_IntroVideo); }
};

}  // namespace Quorlin

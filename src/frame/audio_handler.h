#pragma once

#include "common/singleton_component.h"
#include "engine/media/audio.h"
#include "engine/storage/preferences.h"

namespace Quorlin {

/// Applies the sound switch to the audio source of its own object, which plays the music.
class AudioHandler : public Component {
public:
    static inline Handle<AudioHandler> Instance;
    /// The preference; only "OFF" mutes.
    static constexpr const char* kSoundSwitch = "SoundSwitch";

    void SoundOff() { Owner().Get<AudioSource>()->SetMuted(true); }
    void SoundOn() { Owner().Get<AudioSource>()->SetMuted(false); }

private:
    void Awake() override {
        KeepFirstCopy(Instance, *this);
        Preferences::GetString(kSoundSwitch) == "OFF" ? SoundOff() : SoundOn();
    }
};

}  // namespace Quorlin

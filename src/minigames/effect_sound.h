#pragma once

#include "frame/audio_handler.h"

namespace Quorlin {

/// Has `object` play a sound each time it appears, unless the sound is switched off in the settings.
inline void AddEffectSound(Object& object, std::string clip) {
    object.Add<AudioSource>(std::move(clip)).m_PlayOnEnable =
        Preferences::GetString(AudioHandler::kSoundSwitch) != "OFF";
}

}  // namespace Quorlin

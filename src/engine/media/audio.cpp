/*
 * Plays catalogue sounds through SDL_mixer on a fixed set of channels. `Mixer` owns the device and
 * the loaded clips, and each `AudioSource` borrows a channel when it plays. The shared `players`
 * table records who used a channel last, so a source can tell whether its channel is still its
 * own.
 */
#include "engine/media/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>

#include "engine/content/catalogue.h"

namespace Quorlin {
namespace {

/// The system's sound library complains at length on standard error when there is no device, which is no fault here.
bool OpenDeviceQuietly() {
    constexpr int kRate = 22050, kBufferSamples = 1024;
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Standard error is redirected only if a copy was kept to restore it from.
    if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    const bool opened = Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (kept >= 0) dup2(kept, STDERR_FILENO);
    for (const int descriptor : {kept, nowhere}) {
        if (descriptor >= 0) close(descriptor);
    }
    return opened;
}

}  // namespace

struct Mixer::State {
    static constexpr int kChannels = 16;
    bool open = false;
    std::map<std::string, Mix_Chunk*> clips;
    std::array<Handle<const AudioSource>, kChannels> players;
};

Mixer::Mixer(bool useDevice) : m_State(std::make_unique<State>()) {
    m_State->open = useDevice && OpenDeviceQuietly();
    if (m_State->open) Mix_AllocateChannels(State::kChannels);
    if (useDevice && !m_State->open) Log::Info("No sound: {}", SDL_GetError());
}

Mixer::~Mixer() {
    // Clips are freed while the device is still open.
    for (const auto& [address, clip] : m_State->clips) Mix_FreeChunk(clip);
    if (m_State->open) Mix_CloseAudio();
}

void AudioSource::Play() {
    Stop();
    const Catalogue::Entry* entry = Catalogue::Get().Find(m_Clip);
    // Comes before the test for a device, so a wrong address is logged even where there is no
    // sound.
    if (!entry) return Log::Error("There is no sound at the address \"{}\"", m_Clip);
    Mixer::State& mixer = *Mixer::Get().m_State;
    if (!mixer.open || !IsRunning()) return;

    Mix_Chunk*& clip = mixer.clips[m_Clip];
    // Loaded on first use and then shared by every source with this address. A failed load leaves
    // null, so the next `Play` tries again.
    if (!clip) clip = Mix_LoadWAV(entry->file.c_str());
    // Yields -1 when all channels are busy; this sound is then left out and no other is cut off.
    m_Channel = Mix_GroupAvailable(-1);
    if (!clip || m_Channel < 0) return;
    // Must precede `SetMuted`, which sets the volume only on a channel that this source holds.
    mixer.players[m_Channel] = *this;
    SetMuted(m_Muted);
    Mix_PlayChannel(m_Channel, clip, m_Loop ? -1 : 0);
}

bool AudioSource::HoldsChannel() const {
    // Once a sound has ended, another source may take its channel. Without this test `Stop` would
    // silence that one.
    return m_Channel >= 0 && Mixer::Get().m_State->players[m_Channel].Get() == this;
}

void AudioSource::Stop() {
    if (HoldsChannel()) Mix_HaltChannel(m_Channel);
    m_Channel = -1;
}

void AudioSource::SetMuted(bool muted) {
    m_Muted = muted;
    // A volume of 0.5 gives 0.5 * 128 = 64. Without a channel only the flag is kept, and the next
    // `Play` applies it.
    if (HoldsChannel()) Mix_Volume(m_Channel, muted ? 0 : static_cast<int>(m_Volume * MIX_MAX_VOLUME));
}

void AudioSource::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    if (m_Loop) Stop();
}

}  // namespace Quorlin

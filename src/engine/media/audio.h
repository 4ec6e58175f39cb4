#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace Quorlin {

/// The sound device. Without one, everything plays silently.
class Mixer : public Service<Mixer> {
public:
    explicit Mixer(bool useDevice);
    ~Mixer();

private:
    friend class AudioSource;
    struct State;
    std::unique_ptr<State> m_State;
};

/// Plays one sound of the catalogue at a time. A loop ends with its component; a short sound plays to its end.
class AudioSource : public Component {
public:
    explicit AudioSource(std::string clip) : m_Clip(std::move(clip)) {}

    /// From the start.
    void Play();
    void Stop();
    void SetMuted(bool muted);
    bool IsMuted() const { return m_Muted; }

    std::string m_Clip;  ///< An address.
    float m_Volume = 1;
    bool m_Loop = false;
    bool m_PlayOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool HoldsChannel() const;

    int m_Channel = -1;
    bool m_Muted = false;
};

}  // namespace Quorlin

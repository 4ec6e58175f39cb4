#pragma once

#include <map>
#include <string>

#include "engine/tween/tween.h"

namespace Quorlin {

/// An object's named movements, of which one plays at a time.
class Animator : public Component {
public:
    /// Each state starts a tween.
    std::map<std::string, std::function<Job()>> m_States;

    /// An unknown state changes nothing.
    void Play(const std::string& state) {
        const auto found = m_States.find(state);
        if (found == m_States.end()) return;
        m_Playing.Stop();
        m_Playing = found->second();
    }

private:
    Job m_Playing;
};

}  // namespace Quorlin

#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"

namespace Quorlin {

/// Named animations of an object, of which each layer plays one at a time.
class Animator : public Component {
public:
    /// Starts the state's tween or routine.
    using State = std::function<Job()>;

    /// Stops what the layer was playing. An unknown name changes nothing.
    void Play(const std::string& stateName, int layer = 0) {
        if (!m_States.contains(stateName)) return;
        m_Layers[layer].job.Stop();
        m_Layers[layer] = {stateName, m_States[stateName]()};
    }
    /// Empty before the first `Play`; a state stays current after its animation has ended.
    std::string CurrentState(int layer = 0) const { return m_Layers.contains(layer) ? m_Layers.at(layer).name : ""; }
    static size_t StringToHash(std::string_view stateName) { return std::hash<std::string_view>()(stateName); }

    std::map<std::string, State> m_States;

private:
    struct Playing {
        std::string name;
        Job job;
    };
    std::map<int, Playing> m_Layers;
};

}  // namespace Quorlin

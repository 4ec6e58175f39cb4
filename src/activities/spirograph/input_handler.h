/*
 * Reveals the spirograph when it starts, leads back to the spiral selection, and on every frame
 * writes each slider's value to its label with one decimal.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frame/app_data.h"
#include "frame/scene_transition_manager.h"

namespace Quorlin {

/// Opens and leaves the spirograph, and shows its sliders' values.
class InputHandler : public Component {
public:
    // Both handles must be set, since Update uses them unchecked.
    struct ReadOut {
        Handle<Slider> slider;
        Handle<Label> label;
    };

    void GoBack() { SceneTransitionManager::Instance->GoToScene(AppData::SpiralSelectionScreen, true); }

    std::vector<ReadOut> m_ReadOuts;

private:
    void Start() override { SceneTransitionManager::Instance->RevealScene(); }
    void Update() override {
        for (const auto& [slider, label] : m_ReadOuts) label->m_Text = fmt::format("{:.1f}", slider->Value());
    }
};

}  // namespace Quorlin

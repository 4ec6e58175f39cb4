#pragma once

#include "activities/common.h"
#include "engine/content/catalogue.h"
#include "engine/ui/graphics.h"
#include "frame/kit/banner.h"
#include "frame/scene_transition_manager.h"

namespace Quorlin {

/// Opens the Vozizovi screen, and switches between its curve mode and its line mode.
class VozizovIceneHandler : public Component {
public:
    void ChangeMode() { ShowMode(!curvemode); }
    void ShowCurveMode() { ShowMode(true); }

    /// Each mode's figures and controls.
    std::vector<Handle<Object>> curveObjects, lineObjects;
    /// These name the mode to which the button switches.
    Handle<Label> buttonText;
    Handle<Image> m_ButtonIcon;
    Handle<Object> m_TopPanel;  ///< The line mode's.

private:
    void Start() override {
        SceneTransitionManager::Instance->RevealScene();
        ShowMode(curvemode);
        kit::MakeRoomForBanner(*m_TopPanel);
    }

    void ShowMode(bool curve) {
        curvemode = curve;
        for (const auto& object : curveObjects) object->SetActive(curve);
        for (const auto& object : lineObjects) object->SetActive(!curve);
        buttonText->m_Text = curve ? "Line" : "Curve";
        m_ButtonIcon->m_Sprite = LoadSprite(curve ? "Icons/Polygon" : "Icons/Curve");
    }

    bool curvemode = true;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, buttonText, m_ButtonIcon, m_TopPanel); }
};

}  // namespace Quorlin

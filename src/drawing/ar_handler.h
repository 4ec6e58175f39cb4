#pragma once

#include "drawing/line_manager.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"

namespace Quorlin {

/// Draws in the air: while a finger is down, the head of one trail hangs under it, a set distance from the camera.
class ARHandler : public Component {
public:
    void UpdateTrailData(std::string color, std::optional<ColorValues> colorValues, float intensity);
    // The commands of the width and distance sliders.
    void ChangeTrailWidth(float width) { m_TrailWidth = width; }
    void OnValueChanged(float distance) { distanceFromCamera = distance; }

    void ShowARWarningPopup();
    void CloseARWarningPopup();

    Handle<Camera> arCamera;
    Handle<LineManager> m_LineManager;
    Handle<Object> m_ARWarningPopup;
    Handle<Object> m_ARWarningPanel;
    float distanceFromCamera = 0.3f;
    /// Raised with the group of each new line.
    Event<Object&> m_LineCreated;

private:
    void Awake() override;
    void Update() override;
    void CreateLine(Vec3 point);

    float m_TrailWidth = 0.1f;
    std::string m_CurrentColor = kRainbow;
    std::optional<ColorValues> m_ColorValues;
    float m_Intensity = 0;
    Handle<Object> m_CurrLine;
    int m_SortingOrder = 0;
    bool m_shownARWarningPanel = false;

    void NeedParts(Parts& parts) const override {
        parts.Need(arCamera, "arCamera")
            .Need(m_LineManager, "m_LineManager")
            .Need(m_ARWarningPopup, "m_ARWarningPopup")
            .Need(m_ARWarningPanel, "m_ARWarningPanel");
    }
};

}  // namespace Quorlin

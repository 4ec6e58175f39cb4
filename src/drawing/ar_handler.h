#pragma once

#include "drawing/page.h"
#include "engine/render/camera.h"

namespace Quorlin {

/// Draws in the air: while a finger is down, the head of one trail hangs under it, a set distance from the camera.
class ARHandler : public Component {
public:
    /// Takes the colour of `brush`; its own width stays.
    void UpdateTrailData(const Brush& brush);
    // The commands of the width and distance sliders.
    void ChangeTrailWidth(float width) { m_Brush.width = width; }
    void OnValueChanged(float distance) { distanceFromCamera = distance; }

    void ShowARWarningPopup();
    void CloseARWarningPopup();

    Handle<Camera> arCamera;
    Handle<Page> m_Page;
    Handle<Object> m_ARWarningPopup;
    Handle<Object> m_ARWarningPanel;
    float distanceFromCamera = 0.3f;

private:
    void Awake() override;
    void Update() override;
    void CreateLine(Vec3 point);

    Brush m_Brush{.width = 0.1f};
    Handle<Object> m_CurrLine;
    int m_SortingOrder = 0;
    bool m_shownARWarningPanel = false;

    void NeedParts(Parts& parts) const override {
        QUORLIN_NEED(parts, arCamera, m_Page, m_ARWarningPopup, m_ARWarningPanel);
    }
};

}  // namespace Quorlin

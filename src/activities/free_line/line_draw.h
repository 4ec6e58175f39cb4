#pragma once

#include "activities/common.h"

namespace Quorlin {

/// A screen of free lines in a chosen colour. Their dots or waves come from the template. Nothing is stored.
class LineDraw : public Component {
public:
    LineDraw() : LineDraw(0.2f) {}

    /// The colour that a button's name stands for: a hex code, with "_" before a leading digit.
    static Color ColorNamed(const std::string& name);

    /// Takes effect with the next stroke.
    void SelectColor(const std::string& name);
    void Deletealllines() { lineStorage->DestroyChildren(); }
    void GoBack();

    const float m_Width;
    Template drawingPrefab;
    std::string m_CurrentColor = "FFFFFF";
    Handle<Object> m_TopPanel;
    Handle<Object> lineStorage;

protected:
    explicit LineDraw(float width) : m_Width(width) {}

private:
    void Start() override;
    void Update() override;
    void FreeDraw() { lineRenderer->AddPoint({PointerInWorld(), 0}); }

    Handle<LineRenderer> lineRenderer;
    Color newSelectedColor = kWhite;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, m_TopPanel, lineStorage); }
};

class WiggelDraw : public LineDraw {
public:
    WiggelDraw() : LineDraw(0.3f) {}
};

}  // namespace Quorlin

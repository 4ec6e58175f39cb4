/*
 * Builds the two free-line screens from one shared recipe; they differ in the pen, which fixes the
 * line width, and in the stroke material. The recipe wires the pen to the buttons and the colour
 * strip, whose `m_ColorChosen` hands the chosen name to `SelectColor`.
 */
#include "activities/free_line/scene.h"

#include "activities/free_line/line_draw.h"
#include "frame/brushes.h"
#include "frame/kit/screens.h"
#include "frame/kit/strip.h"

namespace Quorlin {

namespace {

constexpr float kTopPanelYWithBanner = -480;

template <class Pen>
void BuildFreeLineScene(Scene& scene, const StrokeMaterial& material) {
    kit::DrawingScreen screen(scene, {5, kTopPanelYWithBanner});
    LineDraw& pen = screen.Add<Pen>();
    // The width is set by the pen's constructor, 0.2 for `LineDraw` and 0.3 for `WiggelDraw`, so
    // the pen has to exist before its template is made.
    pen.drawingPrefab = MakeLineTemplate(material, pen.m_Width);
    pen.lineStorage = scene.Add("LineStore");
    pen.m_TopPanel = screen.top.panel;

    screen.top.Add("Back", pen, &LineDraw::GoBack);
    screen.top.Add("Reset", pen, &LineDraw::Deletealllines);
    screen.AddGallery(screen.top.Add("Save"), false);

    auto& colors = kit::Strip::Create(screen.bottom.AddRow("Colors"));
    for (const std::string& name : PlainColorNames()) colors.AddColor(name, {LineDraw::ColorNamed(name)});
    // The pen starts with the name "FFFFFF" and the colour white, so the mark and the first stroke
    // agree before a colour is chosen.
    colors.Mark(pen.m_CurrentColor);
    colors.m_ColorChosen.Subscribe(pen, &LineDraw::SelectColor);
}

}  // namespace

void BuildDottedLineScene(Scene& scene) {
    BuildFreeLineScene<LineDraw>(
        scene, {.pattern = StrokeMaterial::Pattern::Dots, .period = 1.35f, .core = 0.17f, .tube = 0.4f, .halo = 0.85f});
}

void BuildWiggleLineScene(Scene& scene) {
    BuildFreeLineScene<WiggelDraw>(scene, {.pattern = StrokeMaterial::Pattern::Wave,
                                           .period = 1.6f,
                                           .amplitude = 1.0f / 3,
                                           .core = 0.055f,
                                           .tube = 0.14f,
                                           .halo = 0.42f});
}

}  // namespace Quorlin

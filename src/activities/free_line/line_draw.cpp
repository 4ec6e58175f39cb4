/*
 * Draws one freehand line per press: a press clear of the controls copies the template into
 * `lineStorage`, each frame of holding adds a point, and lifting lets go of the line. The colour
 * is read only when a line is created, so finished lines keep theirs.
 */
#include "activities/free_line/line_draw.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "frame/app_data.h"
#include "frame/kit/banner.h"
#include "frame/popups.h"
#include "frame/scene_transition_manager.h"

namespace Quorlin {

Color LineDraw::ColorNamed(const std::string& name) {
    // "_00FF7F" becomes "#00FF7F"; a name that cannot be parsed gives white.
    return Color::Parse("#" + ReplaceAll(name, "_", "")).value_or(kWhite);
}

void LineDraw::Start() {
    SceneTransitionManager::Instance->RevealScene();
    kit::MakeRoomForBanner(*m_TopPanel);
}

void LineDraw::Update() {
    if (Input::PointerWentDown() && !IsPointerOverUIElement() && !IsPointerOverOverlay()) {
        lineRenderer = drawingPrefab.Instantiate(*lineStorage).Get<LineRenderer>();
        lineRenderer->SetColor(newSelectedColor);
        lineRenderer->m_Sorting.order = GestureOrder();
    }
    // Only the handle is emptied; the line itself stays in `lineStorage`.
    if (!Input::PointerHeld()) lineRenderer = nullptr;
    if (lineRenderer) FreeDraw();
}

void LineDraw::SelectColor(const std::string& name) {
    m_CurrentColor = name;
    newSelectedColor = ColorNamed(name);
    Log::Debug("color is using {}", name);
}

void LineDraw::GoBack() {
    AskToLeave(*this, AppData::CategorySelectionScreen, [this] { Deletealllines(); });
}

}  // namespace Quorlin

/*
 * Switches the four-cell screen between black cells with random stroke colours and preset cells
 * with preset strokes. The tools read the static `newLineRandomColor`; random mode refills it on
 * each press, while `setLineColor` keeps the presets for the way back.
 */
#include "activities/grid_multi_draw/game_manager.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "frame/app_data.h"
#include "frame/popups.h"

namespace Quorlin {

void GameManager::SetLineColor() {
    // Channels start at 0.1, so no stroke comes out pure black on the black cells.
    const auto channel = [] { return Random::Range(0.1f, 1.0f); };
    for (Color& color : newLineRandomColor) color = {channel(), channel(), channel(), 1};
}

void GameManager::Update() {
    if (isRandomColorLine && Input::PointerWentDown()) SetLineColor();
}

void GameManager::SetBlackBG() { SetMode(true); }

void GameManager::SetColorBG() {
    newLineRandomColor = setLineColor;
    SetMode(false);
}

void GameManager::SetMode(bool random) {
    isRandomColorLine = random;
    for (size_t i = 0; i < bgMaterialColor.size(); ++i)
        bgMaterialColor[i]->m_Color = random ? kBlack : setBGColor.at(i);
    m_BlackMark->SetActive(random);
    m_ColorMark->SetActive(!random);
    gamePlay->SetActive(true);
}

void GameManager::Deletealllines() {
    gamePlay->SetActive(false);
    parent->DestroyChildren();
}

void GameManager::GoBack() {
    AskToLeave(*this, AppData::CategorySelectionScreen, [this] { Deletealllines(); });
}

}  // namespace Quorlin

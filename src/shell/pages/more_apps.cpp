/*
 * Turns promotional tiles into openers of app popups. A key is looked up once, when its tile is
 * wired; a tap then makes the popup and raises the touch block, and a click on the popup removes
 * both.
 */
#include "shell/pages/more_apps.h"

#include "engine/media/audio.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace Quorlin {

const MoreAppButton* PromotingScreen::FindMoreApp(std::string_view key) const {
    // Two of the keys are older than the apps that they now lead to.
    const std::pair<std::string_view, const MoreAppButton*> apps[] = {{kHuelet, &m_HueletMoreApp},
                                                                      {kPebbitland, &m_PebbitLandMoreApp},
                                                                      {kWimbly, &m_FabrinMoreApp},
                                                                      {kNoxel, &m_WimblyMoreApp}};
    for (const auto& [name, app] : apps) {
        // An app without a popup is passed over like an unknown key, and its tile is then left
        // unwired.
        if (name == key && app->MoreApp) return app;
    }
    return nullptr;
}

void PromotingScreen::WireMoreAppTile(Object& tile, std::string_view key) {
    const MoreAppButton* app = FindMoreApp(key);
    if (!app) return;
    tile.GetInChildren<Image>()->m_Sprite = app->MoreAppIcon;
    // The captured pointer leads to a member of this object, so it holds for as long as the object
    // does.
    tile.Get<Button>()->m_OnClick.Subscribe(*this, [this, app] { OpenMoreAppPopUp(*app); });
}

void PromotingScreen::OpenMoreAppPopUp(const MoreAppButton& app) {
    // One popup at a time: the next can open only when this handle is empty, which is why removal
    // destroys the popup at once.
    if (m_CurrentMoreApp) return;
    m_CurrentMoreApp = app.MoreApp.Instantiate();
    m_TouchBlock->SetActive(true);
    m_CurrentMoreApp->Get<Button>()->m_OnClick.Subscribe(*this, &PromotingScreen::RemoveMoreAppPopUp);
    PlayClick();
}

void PromotingScreen::RemoveMoreAppPopUp() {
    if (m_CurrentMoreApp) m_CurrentMoreApp->DestroyNow();
    m_TouchBlock->SetActive(false);
    PlayClick();
}

void PromotingScreen::PlayClick() {
    if (auto* click = Owner().Get<AudioSource>()) click->Play();
}

}  // namespace Quorlin

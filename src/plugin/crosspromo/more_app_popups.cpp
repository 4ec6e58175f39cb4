/*
 * Handles the taps of the promotions: one component puts up a popup from a template and takes it
 * down again, the other two open store pages. Those two get their links from the settings that
 * `MoreappsHandler::Instance` holds, so that handler must exist before such a tap arrives.
 */
#include "plugin/crosspromo/more_app_popups.h"

#include "engine/media/audio.h"
#include "engine/ui/controls.h"
#include "platform/links.h"
#include "plugin/crosspromo/moreapps_handler.h"

namespace Quorlin {
namespace {

using ScrollableMoreapps::MoreAppsSettings;

const MoreAppsSettings& Stores() { return ScrollableMoreapps::MoreappsHandler::Instance->m_Settings; }

}  // namespace

void MoreAppsButtonClicked::Clicked() {
    Log::Debug("clicked2");
    // Nothing here resets the handle after a popup is removed; a second popup depends on it
    // reading as empty once its object is destroyed.
    if (m_CurrentMoreApp) return;
    m_CurrentMoreApp = m_PebbitLandMoreApp.MoreApp.Instantiate();
    ClickedOnMoreApp();
}

void MoreAppsButtonClicked::ClickedOnMoreApp() {
    if (!m_CurrentMoreApp) return;
    m_TouchBlock->SetActive(true);
    m_CurrentMoreApp->Get<Button>()->m_OnClick.Subscribe(*this, &MoreAppsButtonClicked::RemoveMoreAppPopUp);
}

void MoreAppsButtonClicked::RemoveMoreAppPopUp() {
    if (m_CurrentMoreApp) m_CurrentMoreApp->DestroyNow();
    m_TouchBlock->SetActive(false);
    if (auto* sound = Owner().Get<AudioSource>()) sound->Play();
}

void MoreAppPopUpHandler::OnHueletMoreAppClicked() { Choose(m_HueletPage, "animated"); }

void MoreAppPopUpHandler::OnPebbitLandMoreAppClicked() { Choose(m_PebbitLandPage, "animated"); }

void MoreAppPopUpHandler::OnFabrinMoreAppClicked() { Choose(m_FabrinPage, "animated"); }

void MoreAppPopUpHandler::OnWimblysMoreAppClicked() { Choose(m_WimblyPage, "icon"); }

void MoreAppPopUpHandler::OpenLink() { Links::Open(currentSelectedLink); }

void MoreAppPopUpHandler::Choose(std::string_view storePage, std::string_view campaign) {
    // Stored first, because `OpenLink` takes its link from this field; called by itself, it opens
    // the latest choice again.
    currentSelectedLink = Stores().StoreLink(storePage, campaign);
    OpenLink();
}

void ScrollableMoreAppsHandler::OnMoreAppClicked() {
    const Object* tapped = EventSystem::Selected();
    if (!tapped) return;
    // The match is on the exact object name: with the default tiles, "App 3" leads to the page
    // with id=app3, and an unlisted name does nothing.
    const auto tile = std::ranges::find(Stores().tiles, tapped->m_Name, &MoreAppsSettings::Tile::name);
    if (tile != Stores().tiles.end()) Links::Open(Stores().StoreLink(tile->storePage, "scrollable-Oct20"));
}

}  // namespace Quorlin

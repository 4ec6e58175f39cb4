#pragma once

#include "engine/content/picture.h"
#include "engine/core/template.h"

namespace Quorlin {

/// Opens a promotional popup, and dismisses it when it is tapped. Give its object an `AudioSource` for the sound.
class MoreAppsButtonClicked : public Component {
public:
    struct MoreAppButton {
        int index = 0;
        Sprite MoreAppIcon;
        Template MoreApp;  ///< A `Button` on its root takes the dismissing tap.
    };

    /// Opens the popup of `m_PebbitLandMoreApp`, unless one is open.
    void Clicked();
    void ClickedOnMoreApp();
    void RemoveMoreAppPopUp();

    /// Active while a popup is open.
    Handle<Object> m_TouchBlock;
    MoreAppButton m_HueletMoreApp;
    MoreAppButton m_PebbitLandMoreApp;
    MoreAppButton m_WimblyMoreApp;
    MoreAppButton m_FabrinMoreApp;

private:
    Handle<Object> m_CurrentMoreApp;
};

/// Sits on a promotional popup, whose buttons it leads to the store.
class MoreAppPopUpHandler : public Component {
public:
    void OnHueletMoreAppClicked();
    void OnPebbitLandMoreAppClicked();
    void OnFabrinMoreAppClicked();
    void OnWimblysMoreAppClicked();
    void OpenLink();

    /// The apps' store pages, from the scene; the referrer is added here.
    std::string m_HueletPage;
    std::string m_PebbitLandPage;
    std::string m_FabrinPage;
    std::string m_WimblyPage;
    std::string currentSelectedLink;

private:
    void Choose(std::string_view storePage, std::string_view campaign);
};

/// For a row of fixed tiles: opens the store page that the settings give for the tapped tile's name.
class ScrollableMoreAppsHandler : public Component {
public:
    void OnMoreAppClicked();
};

}  // namespace Quorlin

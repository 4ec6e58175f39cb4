#pragma once

#include "engine/content/picture.h"
#include "engine/core/template.h"

namespace Quorlin {

/// One of the maker's other apps. Without a popup it is not promoted.
struct MoreAppButton {
    int index = 0;
    Sprite MoreAppIcon;
    Template MoreApp;  ///< The popup. Its root has the button that a click anywhere on it reaches.
};

/// Base of the screens whose page tiles have promotional ones among them.
class PromotingScreen : public Component {
public:
    static constexpr std::string_view kHuelet = "MoreApp Huelet", kPebbitland = "MoreApp Pebbitland",
                                      kWimbly = "MoreApp Wimbly", kNoxel = "MoreApp Noxel";

    /// The entry that a key stands for; null for an unknown key and for an app that is not promoted.
    const MoreAppButton* FindMoreApp(std::string_view key) const;
    void RemoveMoreAppPopUp();

    MoreAppButton m_HueletMoreApp, m_PebbitLandMoreApp, m_WimblyMoreApp, m_FabrinMoreApp;
    Handle<Object> m_TouchBlock;

protected:
    /// Gives `tile` the icon of the key's app, and makes it open that app's popup.
    void WireMoreAppTile(Object& tile, std::string_view key);
    /// Plays the sound of this object's audio source, if it has one.
    void PlayClick();
    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, m_TouchBlock); }

private:
    void OpenMoreAppPopUp(const MoreAppButton& app);

    Handle<Object> m_CurrentMoreApp;
};

}  // namespace Quorlin

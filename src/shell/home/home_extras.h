#pragma once

#include "common/singleton_component.h"
#include "engine/ui/graphics.h"

namespace Quorlin {

/// A line of text that stays on the screen from scene to scene, for debugging on a device.
/// Kept on purpose, though nothing calls `Print`.
class Homescreen_Handler : public Component {
public:
    static inline Handle<Homescreen_Handler> Instance;

    static void Print(std::string text) {
        if (Instance) Instance->m_Text->m_Text = std::move(text);
    }

    Handle<Label> m_Text;

private:
    void Awake() override { KeepFirstCopy(Instance, *this); }
    void Start() override { m_Text->m_Text.clear(); }
};

/// Shows in the verbose log that frames are running.
/// Kept on purpose, though no scene has one.
class loadGameAgain : public Component {
private:
    void Update() override { Log::Debug("what is up"); }
};

/// Page and button pictures by category, for content that is built in rather than loaded by label.
/// Kept on purpose, though nothing reads it.
struct Game_Sprites_Asset {
    using Sprites = std::vector<Sprite>;

    Sprites m_Free_Game_Sprites, m_Animal_Game_Sprites, m_Beauty_Game_Sprites, m_Fairy_Game_Sprites,
        m_Flower_Game_Sprites, m_Food_Game_Sprites, m_Halloween_Game_Sprites, m_Underwater_Game_Sprites,
        m_Unicorn_Game_Sprites, m_Vehicles_Game_Sprites, m_Winter_Game_Sprites;
    Sprites m_Animal_Button_Sprites, m_Beauty_Button_Sprites, m_Fairy_Button_Sprites, m_Flower_Button_Sprites,
        m_Food_Button_Sprites, m_Halloween_Button_Sprites, m_Underwater_Button_Sprites, m_Unicorn_Button_Sprites,
        m_Vehicles_Button_Sprites, m_Winter_Button_Sprites;
};

}  // namespace Quorlin

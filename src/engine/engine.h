#pragma once

#include "engine/content/catalogue.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/media/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"

namespace Quorlin {

/// Owns the engine's services and runs them in the order of a frame. It needs an OpenGL ES 3 context.
class Engine {
public:
    struct Setup {
        Size windowSize;
        Path dataFolder;
        Path contentFolder;
        Path fontFile;
        uint64_t seed = 0;
        bool sound = false;
    };
    explicit Engine(const Setup& setup);
    ~Engine() { Shutdown(); }

    /// Runs a frame that comes `seconds` after the last. Returns whether it drew a new picture into the window.
    bool RunFrame(float seconds);

    /// How long the app may rest before its next frame, after a frame that drew nothing: until the next timer is due,
    /// at most `longest`, and not at all while a finger is down or a task works in every frame.
    float SecondsToRest(float longest) const;

    /// Destroys every object and writes what is still unwritten.
    void Shutdown();

    /// Off, frames run without being drawn, which is much quicker where nobody watches. Captures still work.
    bool m_Draws = true;

private:
    Application m_Application;
    Time m_Time;
    Random m_Random;
    Screen m_Screen;
    Input m_Input;
    Preferences m_Preferences;
    Catalogue m_Catalogue;
    Mixer m_Mixer;
    Renderer m_Renderer;
    Physics m_Physics;
    World m_World;
    Scheduler m_Scheduler;
    Scenes m_Scenes;
    Trackable m_Subscriptions;
};

}  // namespace Quorlin

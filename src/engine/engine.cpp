#include "engine/engine.h"

#include "engine/ui/event_system.h"

namespace Quorlin {

Engine::Engine(const Setup& setup)
    : m_Application(setup.dataFolder),
      m_Random(setup.seed),
      m_Screen(setup.windowSize),
      m_Preferences(setup.dataFolder / "preferences.json"),
      m_Catalogue(setup.contentFolder),
      m_Mixer(setup.sound),
      m_Renderer(setup.windowSize, setup.fontFile) {
    ResetEachRun::Apply();
    m_Scenes.m_Building.Subscribe(m_Subscriptions, [](Scene& scene) { scene.Add("EventSystem").Add<EventSystem>(); });
    m_Scenes.m_Unloaded.Subscribe(m_Subscriptions, [this] { m_Renderer.DropCaches(); });
}

bool Engine::RunFrame(float seconds) {
    // After a stall the app goes on where it was, rather than catching up.
    constexpr float kLongestFrame = 0.1f;
    const int physicsSteps = m_Time.Advance(std::min(seconds, kLongestFrame));
    m_Scenes.LoadPending();

    m_Input.BeginFrame();
    // A finger may land in a new scene's first frame: it meets the scene as its components have set it up.
    m_World.StartComponents();
    EventSystem::Dispatch();
    m_World.StartComponents();
    for (int step = 0; step < physicsSteps; ++step) {
        m_World.FixedUpdate();
        m_Physics.Step();
    }
    m_Physics.PlaceObjects();
    m_World.Update();
    m_Scheduler.Run(Phase::Routines);
    m_Scheduler.Run(Phase::Tweens);
    m_World.LateUpdate();
    m_World.BeforeDraw();
    const bool drew = m_Draws && m_Renderer.DrawFrame();
    m_Scheduler.Run(Phase::EndOfFrame);
    m_World.DestroyDoomed();
    m_Preferences.Flush();
    return drew;
}

float Engine::SecondsToRest(float longest) const {
    if (Input::TouchCount() > 0) return 0;
    const auto due = m_Scheduler.NextDue();
    return due ? std::clamp(static_cast<float>(*due - Time::Now()), 0.0f, longest) : longest;
}

void Engine::Shutdown() {
    m_World.Unload(true);
    m_Preferences.Flush();
}

}  // namespace Quorlin

#pragma once

#include "engine/core/object.h"

namespace Quorlin {

/// Every object there is: those of the loaded scene and those kept across loads.
class World : public Service<World> {
public:
    /// The unnamed object above the top of the scene.
    static Object& Root() { return Get().m_Root; }

    /// The first active object with that name or tag, depth first.
    static Object* Find(std::string_view name);
    static Object* FindWithTag(std::string_view tag);

    /// Searches the whole tree, inactive objects included: for a screen's start, not for every frame.
    template <class T>
    static T* FindComponent() {
        return Root().GetInChildren<T>();
    }
    template <class T>
    static std::vector<T*> FindComponents() {
        std::vector<T*> matches;
        Root().Walk([&](Object& object) {
            for (T* match : object.GetAll<T>()) matches.push_back(match);
        });
        return matches;
    }

    /// Runs `wire`; the components that it adds wake only afterwards, in the order in which they were added.
    static void Wire(const std::function<void()>& wire);

    // The steps of a frame, for the engine.
    void StartComponents();
    void FixedUpdate() { CallStarted(&Component::FixedUpdate); }
    void Update() { CallStarted(&Component::Update); }
    void LateUpdate() { CallStarted(&Component::LateUpdate); }
    void BeforeDraw();
    void DestroyDoomed();
    /// Destroys the scene's objects, and with `keptToo` also those kept across loads.
    void Unload(bool keptToo);

private:
    friend class Component;
    friend class Object;

    void Register(Component& component);
    void CallStarted(void (Component::*step)());
    void SetAsideResting();

    Object m_Root;
    /// The components that take part in the per-frame steps, and those that rest.
    std::vector<Handle<Component>> m_Components, m_Resting;
    bool m_SomeRest = false;
    /// Whether one of those that rest has ended since the list was last swept; a page of many still ones is swept only
    /// then.
    bool m_RestingEnded = false;
    std::vector<Handle<Component>> m_Unwired;
    std::vector<Handle<Component>> m_DoomedComponents;
    std::vector<Handle<Object>> m_DoomedObjects;
    std::vector<std::unique_ptr<Trackable>> m_Graveyard;
    int m_WiringDepth = 0;
};

}  // namespace Quorlin

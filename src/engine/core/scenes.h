#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace Quorlin {

/// What a scene's builder adds its objects to.
class Scene {
public:
    Object& Add(std::string name, Vec3 position = {0, 0, 0}) {
        return World::Root().AddChild(std::move(name), position);
    }
    Object& Add(std::string name, const Anchors& rect) { return World::Root().AddChild(std::move(name), rect); }
};

/// The list of scenes, and the change from one to the next.
class Scenes : public Service<Scenes> {
public:
    using Builder = std::function<void(Scene&)>;

    /// A scene's build index is its place in the order of these calls. A name that exists gets the new builder.
    static void Register(std::string name, Builder build);
    /// -1 for a scene that does not exist.
    static int BuildIndexOf(std::string_view name);
    static bool Exists(std::string_view name) { return BuildIndexOf(name) >= 0; }
    static const std::string& CurrentName() { return Get().m_Current; }

    /// Replaces the loaded scene at the start of the next frame; several calls take a frame each. An unknown scene is
    /// an error in the log and changes nothing.
    static void Load(std::string_view name);
    static void Load(int buildIndex);
    static bool IsLoadPending() { return !Get().m_Pending.empty(); }

    /// The first step of a frame, for the engine.
    void LoadPending();

    Event<> m_Unloaded;
    /// Raised while a scene is wired, before its own builder runs.
    Event<Scene&> m_Building;

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    std::vector<Entry> m_Entries;
    std::deque<int> m_Pending;
    std::string m_Current;
};

}  // namespace Quorlin

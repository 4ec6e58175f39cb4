/*
 * Keeps the list of scenes and changes between them in two steps: a load request only queues a
 * build index, and a later pass takes one index off the queue, unloads the current scene and wires
 * the next.
 */
#include "engine/core/scenes.h"

namespace Quorlin {

void Scenes::Register(std::string name, Builder build) {
    if (Exists(name)) {
        Get().m_Entries[BuildIndexOf(name)].build = std::move(build);
    } else {
        Get().m_Entries.push_back({std::move(name), std::move(build)});
    }
}

int Scenes::BuildIndexOf(std::string_view name) {
    const auto& entries = Get().m_Entries;
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry == entries.end() ? -1 : static_cast<int>(entry - entries.begin());
}

void Scenes::Load(std::string_view name) {
    if (!Exists(name)) return Log::Error("There is no scene named \"{}\"", name);
    Load(BuildIndexOf(name));
}

void Scenes::Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(Get().m_Entries)) {
        return Log::Error("There is no scene with the build index {}", buildIndex);
    }
    Get().m_Pending.push_back(buildIndex);
}

void Scenes::LoadPending() {
    if (m_Pending.empty()) return;
    // A copy, since a builder that registers scenes while it runs may grow the list or replace its
    // own entry.
    const Entry entry = m_Entries[m_Pending.front()];
    m_Pending.pop_front();

    // Empty until the first load, when there is nothing to unload.
    if (!m_Current.empty()) {
        World::Get().Unload(false);
        m_Unloaded.Raise();
    }
    m_Current = entry.name;
    World::Wire([&] {
        Scene scene;
        m_Building.Raise(scene);
        entry.build(scene);
    });
}

}  // namespace Quorlin

/*
 * Takes a component through waking, running, resting and ending. Changes to its enabled flag or
 * its object's activity lead to `Refresh`, which compares the state that is due with the recorded
 * one and calls the hooks between them. Flags are set before their hooks run, so a hook that leads
 * back here finds the new state.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/world.h"

namespace Quorlin {

void Component::NoteChange() const {
    if (m_Owner) m_Owner->NoteChange();
}

void Component::SetEnabled(bool enabled) {
    NoteChange();
    m_Enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    NoteChange();
    World::Get().m_DoomedComponents.emplace_back(*this);
}

Job Component::StartRoutine(Routine routine) {
    if (!Owner().IsActive()) return {};
    const Job job = Routine::Start(*this, std::move(routine));
    // The first step may already have deactivated the object.
    if (!Owner().IsActive()) job.Stop();
    // Finished jobs are dropped here, so the list does not grow with each routine ever started.
    std::erase_if(m_Routines, [](const Job& other) { return !other.IsRunning(); });
    m_Routines.push_back(job);
    return job;
}

void Component::StopAllRoutines() {
    for (const Job& job : m_Routines) job.Stop();
}

void Component::Refresh() {
    if (!m_Wired || m_Ending) return;
    if (!Owner().IsActive()) {
        StopAllRoutines();
    } else if (!std::exchange(m_Awake, true)) {
        CheckParts();
        Awake();
    }
    // Worked out after `Awake`, which may have disabled or ended this component or deactivated its
    // object.
    const bool running = m_Enabled && !m_Ending && Owner().IsActive();
    if (running == std::exchange(m_Running, running)) return;
    running ? OnEnable() : OnDisable();
}

std::string_view Parts::NextField(std::string_view& fields) {
    const size_t end = std::min(fields.find(','), fields.size());
    const std::string_view field = Trim(fields.substr(0, end));
    // Skips the comma too; after the last field there is none, and the limit leaves an empty rest.
    fields.remove_prefix(std::min(end + 1, fields.size()));
    return field;
}

void Component::CheckParts() const {
    Parts parts;
    NeedParts(parts);
    if (parts.m_Missing.empty()) return;
    std::string missing;
    for (const std::string_view field : parts.m_Missing)
        missing += fmt::format("{}{}", missing.empty() ? "" : ", ", field);
    Log::Fatal(
        fmt::format("{} woke without {}: the scene that builds it must fill them", TypeName(typeid(*this)), missing));
}

void Component::Rest() {
    if (std::exchange(m_Resting, true)) return;
    World::Get().m_SomeRest = true;
}

void Component::End() {
    if (std::exchange(m_Ending, true)) return;
    if (m_Resting) World::Get().m_RestingEnded = true;
    // `OnDisable` comes before `OnDestroy`, and handles are emptied last, so both hooks can still
    // be reached through them.
    if (std::exchange(m_Running, false)) OnDisable();
    if (m_Awake) OnDestroy();
    Expire();
}

}  // namespace Quorlin

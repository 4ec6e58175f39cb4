/*
 * Keeps the lists of components and drives them through the steps of a frame, from their start to
 * their destruction. New components enter through `Register` and are woken by `Wire`, started by
 * `StartComponents`, then called in each step while they run and do not rest. What is doomed
 * during a frame stays in place until `DestroyDoomed`, which also moves resting components out of
 * the per-frame list. The lists hold handles, which are tested before use because a component may
 * be gone by then.
 */
#include "engine/core/world.h"

namespace Quorlin {
namespace {

// Searches below `parent`, without testing `parent` itself. An inactive child is skipped with its
// whole subtree.
Object* FindActive(const Object& parent, std::string Object::*field, std::string_view value) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        if (!child.IsActiveSelf()) continue;
        if (child.*field == value) return &child;
        if (Object* match = FindActive(child, field, value)) return match;
    }
    return nullptr;
}

}  // namespace

Object* World::Find(std::string_view name) { return FindActive(Root(), &Object::m_Name, name); }

Object* World::FindWithTag(std::string_view tag) { return FindActive(Root(), &Object::m_Tag, tag); }

void World::Wire(const std::function<void()>& wire) {
    World& world = Get();
    ++world.m_WiringDepth;
    wire();
    // In nested calls only the outermost one wakes components, so those added at any depth wait
    // for it.
    if (--world.m_WiringDepth > 0) return;

    const auto wired = std::exchange(world.m_Unwired, {});
    // All are marked before the first `Refresh`, so one that reaches another component of the same
    // batch finds it wired already.
    for (const auto& component : wired) {
        if (component) component->m_Wired = true;
    }
    for (const auto& component : wired) {
        if (component) component->Refresh();
    }
}

void World::Register(Component& component) {
    m_Components.emplace_back(component);
    Wire([&] { m_Unwired.emplace_back(component); });
}

// These loops go by index, because any call may add components.

void World::StartComponents() {
    // Repeats until a pass starts nothing, since a `Start` may set running a component that the
    // pass has already gone by. `m_Started` is set before the call, so no component starts twice.
    for (bool again = true; std::exchange(again, false);) {
        for (size_t i = 0; i < m_Components.size(); ++i) {
            Component* component = m_Components[i].Get();
            if (!component || !component->m_Running || std::exchange(component->m_Started, true)) continue;
            component->Start();
            again = true;
        }
    }
}

void World::CallStarted(void (Component::*step)()) {
    // The count is taken once, so components added during a step wait for the next one.
    // `BeforeDraw` rereads the size and reaches them at once.
    for (size_t i = 0, count = m_Components.size(); i < count; ++i) {
        Component* component = m_Components[i].Get();
        if (component && component->m_Running && component->m_Started && !component->m_Resting) (component->*step)();
    }
}

void World::BeforeDraw() {
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component* component = m_Components[i].Get();
        if (component && component->m_Running && !component->m_Resting) component->BeforeDraw();
    }
}

void World::DestroyDoomed() {
    // Ending an object or component may doom others, so this goes on until both lists stay empty.
    while (!m_DoomedObjects.empty() || !m_DoomedComponents.empty()) {
        for (const auto& object : std::exchange(m_DoomedObjects, {})) {
            if (object) object->DestroyNow();
        }
        for (const auto& handle : std::exchange(m_DoomedComponents, {})) {
            Component* component = handle.Get();
            if (!component) continue;
            component->End();
            auto& siblings = component->Owner().m_Components;
            // Ownership moves to the graveyard, which keeps the component's memory valid until the
            // routines have been swept. The emptied slot is then erased from its owner's list.
            m_Graveyard.push_back(std::move(*std::ranges::find(siblings, component, &std::unique_ptr<Component>::get)));
            std::erase(siblings, nullptr);
        }
    }
    // Routines go first: their locals may refer to the objects.
    Scheduler::Get().Sweep();
    const auto isGone = [](const auto& component) { return !component; };
    if (!m_Graveyard.empty()) std::erase_if(m_Components, isGone);
    if (std::exchange(m_RestingEnded, false)) std::erase_if(m_Resting, isGone);
    m_Graveyard.clear();
    SetAsideResting();
}

void World::SetAsideResting() {
    if (!std::exchange(m_SomeRest, false)) return;
    // One that has not started yet stays until it has.
    std::erase_if(m_Components, [this](const Handle<Component>& handle) {
        const Component* component = handle.Get();
        if (!component || !component->m_Resting) return false;
        // Raises the flag again so that the next call looks at this component once more.
        if (!component->m_Started) return m_SomeRest = true, false;
        m_Resting.push_back(handle);
        return true;
    });
}

void World::Unload(bool keptToo) {
    for (const auto& object : m_Root.Children()) {
        if (object && (keptToo || !object->m_Kept)) object->DestroyNow();
    }
    // Finishes the destruction here instead of leaving it to the end of the frame.
    DestroyDoomed();
}

}  // namespace Quorlin

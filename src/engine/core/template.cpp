/*
 * Makes objects from a shared recipe: adds the child, places it, then runs the build step and the
 * recorded changes as one wiring.
 */
#include "engine/core/template.h"

#include "engine/core/world.h"

namespace Quorlin {

Template::Template(std::string name, Step build) : m_Recipe(std::make_shared<Recipe>()) {
    m_Recipe->name = std::move(name);
    m_Recipe->build = std::move(build);
}

Template::Template(std::string name, const Anchors& rect, Step build) : Template(std::move(name), std::move(build)) {
    m_Recipe->rect = rect;
}

Object& Template::Instantiate(Vec3 position, Object* parent) const {
    return Make(parent ? *parent : World::Root(), position);
}

Object& Template::Make(Object& parent, std::optional<Vec3> position) const {
    if (!m_Recipe) Log::Fatal("An empty template was instantiated");
    Object& object = m_Recipe->rect ? parent.AddChild(Name(), *m_Recipe->rect) : parent.AddChild(Name());
    // A UI object keeps the place that its anchors give it.
    if (position && !object.IsUi()) {
        object.SetPosition(*position);
        object.SetWorldRotation(kNoRotation);
    }
    World::Wire([&] {
        m_Recipe->build(object);
        // After the build, so that a change can override it; they run in the order of their aspect
        // names, not of the `Change` calls.
        for (const auto& [aspect, change] : m_Recipe->changes) change(object);
    });
    return object;
}

}  // namespace Quorlin

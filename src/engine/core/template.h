#pragma once

#include <map>
#include <optional>

#include "engine/core/object.h"

namespace Quorlin {

/// A recipe for an object that is made many times. Copies of a `Template` are the same template: a `Change` through
/// one shows in all. A default one is empty and must not be instantiated.
class Template {
public:
    using Step = std::function<void(Object&)>;

    Template() = default;
    /// For a world object, and for a UI object. `build` is handed the new object, already named and placed.
    Template(std::string name, Step build);
    Template(std::string name, const Anchors& rect, Step build);

    explicit operator bool() const { return m_Recipe != nullptr; }
    const std::string& Name() const { return m_Recipe->name; }
    bool operator==(const Template&) const = default;

    /// Makes one under `parent`, at its origin.
    Object& Instantiate(Object& parent) const { return Make(parent, std::nullopt); }
    /// Makes one at a place in the world, unturned, under `parent` or at the top of the scene.
    Object& Instantiate(Vec3 position = {0, 0, 0}, Object* parent = nullptr) const;

    /// Applies `change` to every instance made from now on. It replaces an earlier change of the same `aspect`.
    void Change(const std::string& aspect, Step change) const { m_Recipe->changes[aspect] = std::move(change); }

private:
    struct Recipe {
        std::string name;
        std::optional<Anchors> rect;
        Step build;
        std::map<std::string, Step> changes;
    };
    Object& Make(Object& parent, std::optional<Vec3> position) const;

    std::shared_ptr<Recipe> m_Recipe;
};

}  // namespace Quorlin

#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/anchors.h"
#include "engine/core/component.h"

namespace Quorlin {

/// What an object counts as for cameras and raycasts. Thumbnails show `PostProcess` (the artwork) and `Stickers`.
enum class Layer { Default, UI, Stickers, PostProcess };

class LayerMask {
public:
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) m_Bits |= 1u << static_cast<int>(layer);
    }
    static constexpr LayerMask All() { return {Layer::Default, Layer::UI, Layer::Stickers, Layer::PostProcess}; }
    constexpr bool Has(Layer layer) const { return (m_Bits >> static_cast<int>(layer) & 1) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    unsigned m_Bits = 0;
};

/// A node of the scene's tree: a name, a place, components and children, all of which it owns.
///
/// A world object is placed in world units. A UI object (one made with `Anchors`, under a `Canvas`) is placed by
/// `m_Rect`, and its "world" is the screen in logical pixels.
class Object final : public Trackable {
public:
    std::string m_Name;
    std::string m_Tag;
    Layer m_Layer = Layer::Default;  ///< A new child starts on its parent's.
    Anchors m_Rect;
    Vec3 m_Scale{1, 1, 1};          ///< Relative to the parent.
    Quat m_Rotation = kNoRotation;  ///< Relative to the parent.
    Vec2 m_Wobble{0, 0};            ///< A shake's passing share of the scale, kept apart so that it leaves no trace.

    // The tree

    Object& AddChild(std::string name, Vec3 localPosition = {0, 0, 0});
    Object& AddChild(std::string name, const Anchors& rect);
    /// Null at the top of the scene.
    Object* Parent() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }
    /// Becomes the last child of `parent` (null: the top of the scene), keeping its place in the world or in its
    /// parent.
    void SetParent(Object* parent, bool keepWorldPlace = true);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Object& Child(int index) const { return *m_Children.at(index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Handle<Object>> Children() const;
    /// The first direct child of that name, active or not.
    Object* FindChild(std::string_view name) const;
    /// Whether this is `ancestor` or lies under it.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    /// An index beyond the end means last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(m_Parent->ChildCount()); }

    // Components

    /// The component wakes at once, unless a scene or template is being wired or the object is inactive.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Those of this object alone.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        return matches;
    }
    /// The first on this object or under it, depth first, inactive ones included.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (int i = 0; !match && i < ChildCount(); ++i) match = Child(i).GetInChildren<T>();
        return match;
    }
    /// The one on this object or on its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !m_Parent ? match : m_Parent->GetInParents<T>();
    }
    /// Calls `visit` with this object and everything under it, depth first. It must not change the tree.
    template <class Visitor>
    void Walk(Visitor&& visit) {
        visit(*this);
        for (const auto& child : m_Children) child->Walk(visit);
    }

    // Life

    void SetActive(bool active);
    bool IsActiveSelf() const { return m_Active; }
    /// Active, and so are all its ancestors.
    bool IsActive() const { return m_Active && IsAlive() && (!m_Parent || m_Parent->IsActive()); }
    /// At the end of the frame. It is drawn no more, but until then it stays in the tree.
    void Destroy();
    bool IsDoomed() const { return m_Doomed; }
    /// Leaves the tree and empties its handles at once. The memory lasts until the end of the frame, so this is safe
    /// from inside the object's own components.
    void DestroyNow();
    void DestroyChildren();
    /// Moves to the top of the tree and stays when another scene loads.
    void KeepAcrossScenes();

    // Place

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Quat WorldRotation() const;
    void SetWorldRotation(Quat rotation);
    Vec3 WorldScale() const;
    /// Turns counter-clockwise about the object's own z axis.
    void Rotate(float degrees) { m_Rotation = glm::normalize(m_Rotation * Euler({0, 0, degrees})); }
    Mat4 LocalToParent() const;
    Mat4 LocalToWorld() const;

    /// Tells the parent that this child changed, for a walk that keeps what it found below a parent whose children did
    /// not change. Adding, removing, placing, showing and hiding a child, adding, enabling and removing its components,
    /// and every edit of its stroke, tell it by themselves; turning, scaling or moving it to another layer through its
    /// fields does not.
    void NoteChange() const;
    /// Goes up with every change that a child noted, so an unchanged count means children as they were.
    uint64_t ChildChanges() const { return m_ChildChanges; }
    /// From now on, every change to this object that it notes, or that its children note to it, and its leaving the
    /// parent, count in the parent's `ReportedChanges` too.
    void ReportChangesWithin() { m_Reports = true; }
    /// Goes up with every change within a child that reports them, so an unchanged count means such children as they
    /// were, as far as their changes are noted at all.
    uint64_t ReportedChanges() const { return m_ReportedChanges; }

    bool IsUi() const { return m_IsUi; }
    /// A UI object's rectangle about its pivot, and its bounds on the screen.
    Rect LocalRect() const;
    Rect ScreenRect() const { return Apply(LocalToWorld(), LocalRect()); }

private:
    friend class World;
    friend class DrawList;

    Object() = default;
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    std::vector<Handle<Component>> ComponentsWithin();
    void RefreshComponents();
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    /// Notes a change to the children from `index` on.
    void ChildrenChanged(size_t index) const {
        ++m_ChildChanges;
        m_ChangedFrom = std::min(m_ChangedFrom, index);
        Report();
    }
    void Report() const {
        if (m_Reports && m_Parent) ++m_Parent->m_ReportedChanges;
    }

    Object* m_Parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Vec3 m_Position{0, 0, 0};
    bool m_IsUi = false;
    bool m_Active = true;
    bool m_Kept = false;
    bool m_Doomed = false;
    bool m_Reports = false;
    /// Counts the changes to the children, as above, so that a walk may keep what it found below an unchanged
    /// parent; and the first child that changed since such a walk last looked.
    mutable uint64_t m_ChildChanges = 0;
    mutable size_t m_ChangedFrom = 0;
    mutable uint64_t m_ReportedChanges = 0;
};

}  // namespace Quorlin

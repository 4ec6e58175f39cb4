/*
 * Keeps the tree of objects, in which each parent owns its children and each object its
 * components. Moving an object detaches its owning pointer and inserts it elsewhere, and changes
 * are passed to the parent with the index of the first child that may differ. Destruction has two
 * stages: `Destroy` queues the object with the world, and `DestroyNow` ends its components,
 * empties the handles and takes it out of the tree. World places are worked out by walking up the
 * parents, with UI objects placed by their anchors and others by a stored position.
 */
#include "engine/core/object.h"

#include "engine/core/screen.h"
#include "engine/core/world.h"

namespace Quorlin {

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    Object& child = *m_Children.emplace_back(new Object);
    ChildrenChanged(m_Children.size() - 1);
    child.m_Name = std::move(name);
    child.m_Layer = m_Layer;
    child.m_Parent = this;
    child.m_Position = localPosition;
    // A child of an expired object starts out expired, so handles to it read as empty and
    // components added to it end at once.
    if (!IsAlive()) child.Expire();
    return child;
}

Object& Object::AddChild(std::string name, const Anchors& rect) {
    Object& child = AddChild(std::move(name));
    // Replaces the layer inherited from the parent. From here on the place comes from the anchors,
    // not from `m_Position`.
    child.m_Layer = Layer::UI;
    child.m_IsUi = true;
    child.m_Rect = rect;
    return child;
}

void Object::SetParent(Object* parent, bool keepWorldPlace) {
    if (!parent) parent = &World::Root();
    // Moving an object into itself or its own descendants would cut the whole loop off from the
    // tree.
    if (!IsAlive() || !parent->IsAlive() || parent->IsWithin(*this)) return;
    // Read before the move, because all three depend on the current parent.
    const Vec3 position = Position();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();

    auto self = Detach();
    parent->m_Children.push_back(std::move(self));
    m_Parent = parent;
    NoteChange();
    if (keepWorldPlace) {
        SetPosition(position);
        SetWorldRotation(rotation);
        const Vec3 inherited = parent->WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // To keep a world scale of 3 under a parent of 2, the local scale becomes 1.5. An axis
            // that the parent flattens to 0 cannot be corrected and keeps its local scale.
            if (inherited[axis] != 0) m_Scale[axis] = scale[axis] / inherited[axis];
        }
    }
    // The new parent may differ in being active, so hooks may be due throughout the subtree.
    RefreshComponents();
}

std::vector<Handle<Object>> Object::Children() const {
    std::vector<Handle<Object>> children;
    for (const auto& child : m_Children) children.emplace_back(*child);
    return children;
}

Object* Object::FindChild(std::string_view name) const {
    const auto child = std::ranges::find(m_Children, name, &Object::m_Name);
    return child == m_Children.end() ? nullptr : child->get();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto self = Detach();
    // The object is already out of the list, so the clamp allows the end: of three siblings two
    // remain, and index 5 becomes 2, the last place.
    m_Parent->m_Children.insert(m_Parent->m_Children.begin() + std::clamp(index, 0, m_Parent->ChildCount()),
                                std::move(self));
    NoteChange();
}

// Marks the siblings from this place on as changed, since they move down by one. `m_Parent` stays
// set, so the caller must put the object back under it, set a new parent or give the object up.
std::unique_ptr<Object> Object::Detach() {
    Report();
    const int index = SiblingIndex();
    m_Parent->ChildrenChanged(static_cast<size_t>(index));
    const auto place = m_Parent->m_Children.begin() + index;
    auto self = std::move(*place);
    m_Parent->m_Children.erase(place);
    return self;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Owner = this;
    NoteChange();
    if (IsAlive()) {
        World::Get().Register(added);
    } else {
        // On an expired object the component never wakes, so this empties its handles without
        // calling `Awake` or `OnDestroy`.
        added.End();
    }
    return added;
}

std::vector<Handle<Component>> Object::ComponentsWithin() {
    std::vector<Handle<Component>> components;
    Walk([&](Object& object) {
        for (const auto& component : object.m_Components) components.emplace_back(*component);
    });
    return components;
}

void Object::RefreshComponents() {
    // Hooks may add or destroy components, so this goes through a separate list of handles and
    // tests each one before use.
    for (const auto& component : ComponentsWithin()) {
        if (component) component->Refresh();
    }
}

void Object::SetActive(bool active) {
    if (std::exchange(m_Active, active) == active) return;
    NoteChange();
    RefreshComponents();
}

void Object::Destroy() {
    // Queues the object once, however often this is called. It stays in the tree until the world
    // takes it from the queue.
    if (std::exchange(m_Doomed, true)) return;
    NoteChange();
    World::Get().m_DoomedObjects.emplace_back(*this);
}

void Object::DestroyNow() {
    // Components end while the objects are still alive, so their hooks can use handles to the
    // objects around them.
    for (const auto& component : ComponentsWithin()) {
        if (component) component->End();
    }
    // One of those components may have got here first.
    if (!IsAlive()) return;
    Walk([](Object& object) { object.Expire(); });
    // Hooks in the first pass may have added components; these end too. Those that had already
    // ended are expired, so their handles are skipped.
    for (const auto& addedMeanwhile : ComponentsWithin()) {
        if (addedMeanwhile) addedMeanwhile->End();
    }
    // The graveyard takes ownership, so the memory outlasts this call for any code still running
    // in the object.
    World::Get().m_Graveyard.push_back(Detach());
}

void Object::NoteChange() const {
    if (!m_Parent) return;
    Report();
    // Changes come mostly to the newest children, so the search starts at the end; if it gives up, all may have
    // changed.
    constexpr size_t kLongestSearch = 64;
    const auto& siblings = m_Parent->m_Children;
    size_t index = 0;
    // Among 100 siblings, the one at index 90 is found on the tenth step. The one at index 10 is
    // beyond the 64 steps, so the index stays 0.
    for (size_t back = 1; back <= std::min(kLongestSearch, siblings.size()); ++back) {
        if (siblings[siblings.size() - back].get() == this) {
            index = siblings.size() - back;
            break;
        }
    }
    m_Parent->ChildrenChanged(index);
}

void Object::DestroyChildren() {
    for (const auto& child : m_Children) child->Destroy();
}

void Object::KeepAcrossScenes() {
    m_Kept = true;
    if (Parent()) SetParent(nullptr);
}

Rect Object::ParentRect() const { return m_Parent->m_IsUi ? m_Parent->LocalRect() : Screen::Bounds(); }

Vec2 Object::AnchorPoint() const {
    const Rect parent = ParentRect();
    // With a parent from 0 to 100, anchors at 0.2 and 0.6 and a pivot of 0.5, the point lies at
    // 40.
    return parent.min + parent.Extent() * glm::mix(m_Rect.min, m_Rect.max, m_Rect.pivot);
}

Rect Object::LocalRect() const {
    if (!m_IsUi) return {{0, 0}, {0, 0}};
    // The size adds to the span between the anchors: in a parent 100 wide, anchors 0 and 1 with a
    // size of -20 give 80. A pivot of 0.5 then puts the edges at -40 and 40.
    const Vec2 size = ParentRect().Extent() * (m_Rect.max - m_Rect.min) + m_Rect.size;
    return {-size * m_Rect.pivot, size * (1.0f - m_Rect.pivot)};
}

Vec3 Object::LocalPosition() const { return m_IsUi ? Vec3(AnchorPoint() + m_Rect.position, 0) : m_Position; }

void Object::SetLocalPosition(Vec3 position) {
    NoteChange();
    if (m_IsUi) {
        // Takes off what `LocalPosition` adds, so the same x and y read back; z is dropped.
        m_Rect.position = Vec2(position) - AnchorPoint();
    } else {
        m_Position = position;
    }
}

Vec3 Object::Position() const {
    Vec3 position = LocalPosition();
    for (const Object* above = Parent(); above; above = above->Parent()) {
        // Applies scale, rotation and move in the order of `LocalToParent`, level by level,
        // without building matrices.
        position =
            above->LocalPosition() + above->m_Rotation * (above->m_Scale * Vec3(1.0f + above->m_Wobble, 1) * position);
    }
    return position;
}

void Object::SetPosition(Vec3 position) {
    if (!Parent()) return SetLocalPosition(position);
    Mat4 parent = m_Parent->LocalToWorld();
    // A flat parent (z scale 0) still has a plane in which its children can be placed.
    if (Vec3(parent[2]) == Vec3(0)) parent[2].z = 1;
    // A parent flattened in x or y has no inverse, so the object stays where it is.
    if (glm::determinant(parent) != 0) SetLocalPosition(Apply(glm::inverse(parent), position));
}

Quat Object::WorldRotation() const { return m_Parent ? m_Parent->WorldRotation() * m_Rotation : m_Rotation; }

// The world rotation is the parent's times the local one, so the parent's inverse must stand on
// the left.
void Object::SetWorldRotation(Quat rotation) { m_Rotation = glm::inverse(m_Parent->WorldRotation()) * rotation; }

// Multiplies axis by axis and leaves out the wobble, which only positions and matrices take in.
Vec3 Object::WorldScale() const { return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale; }

Mat4 Object::LocalToParent() const {
    Mat4 matrix = glm::mat4_cast(m_Rotation);
    // Scaling the columns makes the scale act before the rotation. A scale of 2 with a wobble of
    // 0.1 gives 2.2.
    matrix[0] *= m_Scale.x * (1 + m_Wobble.x);
    matrix[1] *= m_Scale.y * (1 + m_Wobble.y);
    matrix[2] *= m_Scale.z;
    matrix[3] = Vec4(LocalPosition(), 1);
    return matrix;
}

Mat4 Object::LocalToWorld() const { return Parent() ? m_Parent->LocalToWorld() * LocalToParent() : LocalToParent(); }

}  // namespace Quorlin

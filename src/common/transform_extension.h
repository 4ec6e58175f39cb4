#pragma once

#include "common/extensions.h"
#include "engine/core/object.h"

/// Searches in the object tree. All of them see inactive objects too.
namespace Quorlin::inline Library::inline Extensions::TransformExtension {

/// A direct child goes before anything deeper.
Object* FindDeepChild(const Object& aParent, std::string_view aName);
/// The first child of that name of `aParent`, and then of each object under it, depth first.
std::vector<Object*> FindAllDeepChildren(Object& aParent, std::string_view aName);
inline Object* FindChildIncludingInactive(const Object& aParent, std::string_view name) {
    return aParent.FindChild(name);
}
/// Follows the names down, a level each.
Object* FindByHierarchy(Object& aParent, const std::vector<std::string>& hierarchy);

/// Finds or makes the child, and finds its `T` or adds a `DefType`. True when the component is new.
template <class T, std::derived_from<T> DefType = T>
bool FetchComponentInChild(Object& parent, const std::string& childName, T*& returnComponent) {
    Object* child = parent.FindChild(childName);
    if (!child) child = &parent.AddChild(childName);
    returnComponent = child->Get<T>();
    if (returnComponent) return false;
    returnComponent = &child->Add<DefType>();
    return true;
}

/// Depth first; true when there is any.
template <class T>
bool GetAllComponentsInDeepChildren(Object& parent, std::vector<T*>& returnComponents, bool checkParent) {
    returnComponents.clear();
    parent.Walk([&](Object& object) {
        if (&object == &parent && !checkParent) return;
        std::ranges::copy(object.GetAll<T>(), std::back_inserter(returnComponents));
    });
    return !returnComponents.empty();
}

template <class T>
T* GetComponentInParentRecursivly(const Object& thisTransform) {
    return thisTransform.GetInParents<T>();
}

/// `list`, and then the `T` of each object under `thisTransform` that is not within one of `excludeParents`.
template <class T>
std::vector<T*> GetComponentsInChildren(const Object& thisTransform, const std::vector<const Object*>& excludeParents,
                                        std::vector<T*> list = {}) {
    for (const auto& child : thisTransform.Children()) {
        if (std::ranges::count(excludeParents, child.Get()) > 0) continue;
        if (T* component = child->template Get<T>()) list.push_back(component);
        list = GetComponentsInChildren<T>(*child, excludeParents, std::move(list));
    }
    return list;
}

}  // namespace Quorlin::Library::Extensions::TransformExtension

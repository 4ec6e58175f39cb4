/*
 * Looks up objects by name in the object tree, building each search on `FindChild`, which looks
 * one level down.
 */
#include "common/transform_extension.h"

namespace Quorlin::inline Library::inline Extensions::TransformExtension {

Object* FindDeepChild(const Object& aParent, std::string_view aName) {
    Object* match = aParent.FindChild(aName);
    // A match deep under the first child wins over a shallower one under the second.
    for (int i = 0; !match && i < aParent.ChildCount(); ++i) match = FindDeepChild(aParent.Child(i), aName);
    return match;
}

std::vector<Object*> FindAllDeepChildren(Object& aParent, std::string_view aName) {
    std::vector<Object*> matches;
    aParent.Walk([&](const Object& object) {
        if (Object* match = object.FindChild(aName)) matches.push_back(match);
    });
    return matches;
}

Object* FindByHierarchy(Object& aParent, const std::vector<std::string>& hierarchy) {
    Object* found = &aParent;
    // An empty list gives `aParent` itself; a missing name ends the walk with null.
    for (auto name = hierarchy.begin(); found && name != hierarchy.end(); ++name) found = found->FindChild(*name);
    return found;
}

}  // namespace Quorlin::Library::Extensions::TransformExtension

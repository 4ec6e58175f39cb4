#pragma once

#include "engine/core/object.h"

namespace Quorlin {
inline namespace Library {
inline namespace Extensions {

/// Routines on a component; they end when its object is destroyed or deactivated.
namespace ComponentExtensions {

/// Tests `predicate` now and then once a frame, and runs `action` the first time that it holds.
Job WaitUntilAndInvoke(Component& component, std::function<bool()> predicate, std::function<void()> action);
void Invoke(Component& component, std::function<void()> action, float delay);
/// Runs `action` every `delay` seconds, `times` + 1 times; without end for a negative count.
void InvokeContinuous(Component& component, const std::function<void()>& action, float delay, int times);

}  // namespace ComponentExtensions

namespace CustomExtensions {

/// `initializer` runs only on a component that had to be added.
template <class T>
T& GetOrAddComponent(Object& object, const std::function<void(T&)>& initializer = {}) {
    if (T* existing = object.Get<T>()) return *existing;
    T& added = object.Add<T>();
    if (initializer) initializer(added);
    return added;
}

inline std::vector<Handle<Object>> GetChildGameObjects(const Object& object) { return object.Children(); }

/// One entry for each direct child; null where it has no such component.
template <class T>
std::vector<T*> GetChildComponents(const Object& object) {
    std::vector<T*> components;
    for (const auto& child : object.Children()) components.push_back(child->Get<T>());
    return components;
}

}  // namespace CustomExtensions

/// Gives the value between a start and an end at a time from 0 to 1.
using EasingFunction = std::function<float(float start, float end, float time)>;

namespace Vector3Extension {

inline Vec3 SetX(Vec3 vector, float x) { return {x, vector.y, vector.z}; }
inline Vec3 SetY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
inline Vec3 SetZ(Vec3 vector, float z) { return {vector.x, vector.y, z}; }
inline Vec3 SetXYZ(Vec3 /*vector*/, float x, float y, float z) { return {x, y, z}; }
inline Vec3 Clone(Vec3 vector) { return vector; }
inline Vec3 Rotate2D(Vec3 vector, Vec2 origin, float degrees) { return {Rotated(vector, degrees, origin), 0}; }
inline void MultiplyMagnitude(Vec3& a, Vec3 b) { a *= b; }
Vec3 Lerp(Vec3 start, Vec3 end, float alpha, const EasingFunction& easingFunc);
Vec3 Random(Vec3 vector, Vec3 min, Vec3 max);

}  // namespace Vector3Extension

namespace Vector2Extension {

inline Vec2 SetX(Vec2 vector, float x) { return {x, vector.y}; }
inline Vec2 SetY(Vec2 vector, float y) { return {vector.x, y}; }
inline Vec2 SetXY(Vec2 /*vector*/, float x, float y) { return {x, y}; }
inline Vec2 Rotate(Vec2 vector, Vec2 origin, float degrees) { return Rotated(vector, degrees, origin); }
inline Vec2 Lerp(Vec2 start, Vec2 end, float alpha, const EasingFunction& easingFunc) {
    return Vector3Extension::Lerp({start, 0}, {end, 0}, alpha, easingFunc);
}

}  // namespace Vector2Extension

}  // namespace Extensions
}  // namespace Library
}  // namespace Quorlin

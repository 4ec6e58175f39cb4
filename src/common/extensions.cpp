/*
 * Starts delayed, conditional and repeated actions as coroutines on a component, and eases or
 * randomises vectors axis by axis. Repetition is a chain: each step runs the action, then
 * schedules the next step through `Invoke`.
 */
#include "common/extensions.h"

#include "engine/core/random.h"

namespace Quorlin {
namespace {

Routine RunWhen(std::function<bool()> predicate, std::function<void()> action) {
    // The predicate is a by-value parameter, so it lives in the coroutine's frame and the
    // reference stays good throughout the wait.
    if (!predicate()) co_await Until(std::ref(predicate));
    action();
}

Routine RunAfter(float delay, std::function<void()> action) {
    co_await Seconds(delay);
    if (action) action();
}

}  // namespace

Job ComponentExtensions::WaitUntilAndInvoke(Component& component, std::function<bool()> predicate,
                                            std::function<void()> action) {
    return component.StartRoutine(RunWhen(std::move(predicate), std::move(action)));
}

void ComponentExtensions::Invoke(Component& component, std::function<void()> action, float delay) {
    component.StartRoutine(RunAfter(delay, std::move(action)));
}

void ComponentExtensions::InvokeContinuous(Component& component, const std::function<void()>& action, float delay,
                                           int times) {
    Log::Debug("Times: {}", times);
    const auto step = [&component, action, delay, times] {
        action();
        // With `times` 2 the steps carry 2, 1 and 0, so the action runs three times. A negative
        // count is passed on unchanged and never reaches 0.
        if (times != 0) InvokeContinuous(component, action, delay, times > 0 ? times - 1 : times);
    };
    Invoke(component, step, delay);
}

Vec3 Vector3Extension::Lerp(Vec3 start, Vec3 end, float alpha, const EasingFunction& easingFunc) {
    // The easing function never sees a time outside its range: 1.5 is eased as 1.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    return {easingFunc(start.x, end.x, alpha), easingFunc(start.y, end.y, alpha), easingFunc(start.z, end.z, alpha)};
}

Vec3 Vector3Extension::Random(Vec3 /*vector*/, Vec3 min, Vec3 max) {
    return {Quorlin::Random::Range(min.x, max.x), Quorlin::Random::Range(min.y, max.y),
            Quorlin::Random::Range(min.z, max.z)};
}

}  // namespace Quorlin

#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Quorlin {

/// Base of the things of which a running app has one: `T::Get()` is the one in existence. A second one, such as a
/// test's fake, stands in for the first while it lives.
template <class T>
class Service {
public:
    static T& Get() {
        if (!s_Current) Log::Fatal("A service was used outside its lifetime");
        return static_cast<T&>(*s_Current);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() : m_Previous(std::exchange(s_Current, this)) {}
    ~Service() { s_Current = m_Previous; }

private:
    static inline Service* s_Current = nullptr;
    Service* m_Previous;
};

/// Gives static variables their first values back whenever an engine starts, so that one process can hold several
/// runs of the app in a row. Declare it after them: `static inline const ResetEachRun kReset{a, b};`
class ResetEachRun {
public:
    template <class... Values>
    explicit ResetEachRun(Values&... variables) {
        (Resets().push_back([&variables, first = variables] { variables = first; }), ...);
    }
    static void Apply() {
        for (const auto& reset : Resets()) reset();
    }

private:
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

}  // namespace Quorlin

#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/scheduler.h"

namespace Quorlin {

/// What a routine can `co_await`, besides another `Routine` (which runs inside it) or a `Job` (which runs beside it).
class Wait {
public:
    Wait() = default;
    /// `due` is when it may end at the earliest, if nothing but the clock ends it; none when it must be asked each
    /// frame.
    Wait(Phase phase, std::function<bool()> isOver, std::optional<double> due = std::nullopt)
        : m_Phase(phase), m_IsOver(std::move(isOver)), m_Due(due) {}
    bool IsOver(Phase phase) const { return phase == m_Phase && m_IsOver(); }
    std::optional<double> Due() const { return m_Due; }

private:
    Phase m_Phase = Phase::Routines;
    std::function<bool()> m_IsOver;
    std::optional<double> m_Due;
};

/// Resumes in the first later frame by which the time has passed.
Wait Seconds(float seconds);
/// The clock is never scaled, so this is `Seconds`; it marks the waits that are promised in wall-clock time.
inline Wait RealSeconds(float seconds) { return Seconds(seconds); }
inline Wait NextFrame() { return Seconds(0); }
/// Resumes once the frame is drawn.
Wait EndOfFrame();
/// Tests `condition` once a frame. Let it capture by reference: the routine's locals outlive the wait. It does not
/// keep a resting app awake, which still looks a few times a second.
Wait Until(std::function<bool()> condition);

/// A coroutine that runs a step a frame. It does nothing until it is started or awaited.
///
/// Write routines as member functions that take their arguments by value; a capturing lambda that is a coroutine
/// dangles. A routine never resumes once its owner is gone, nor once the `Trackable` whose member it is has gone.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(const First& first, const Rest&...) {
            // GCC 12 deduces a member function's object as a reference type.
            if constexpr (std::derived_from<std::remove_cvref_t<First>, Trackable>) self = first;
        }

        Routine get_return_object() { return Routine(*this); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(Wait next);
        std::suspend_always await_transform(Routine next);
        std::suspend_always await_transform(Job job);

        Handle<const Trackable> self;
        Wait wait;
        std::unique_ptr<Routine> inner;
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

    /// Runs `routine` up to its first wait, and from then on with the frames. Components use `StartRoutine`.
    static Job Start(const Trackable& owner, Routine routine);

private:
    class Runner;
    explicit Routine(promise_type& promise) : m_Frame(std::coroutine_handle<promise_type>::from_promise(promise)) {}

    std::coroutine_handle<promise_type> m_Frame;
};

}  // namespace Quorlin

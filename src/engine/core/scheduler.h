#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"

namespace Quorlin {

/// The moments of a frame at which tasks move on, in their order.
enum class Phase { Routines, Tweens, EndOfFrame };

/// Work that spans frames: a routine, a delayed call or a tween. It ends with its owner.
class Task : public Trackable {
public:
    explicit Task(const Trackable& owner) : m_Owner(owner) {}

    bool IsRunning() const { return IsAlive() && m_Owner; }
    /// Safe at any time, also from inside the task.
    void Stop() { Expire(); }
    virtual void Step(Phase phase) = 0;
    /// The moment on the clock before which it has nothing to do: 0 when it works in every frame, `kNever` when
    /// only other changes can give it work.
    virtual double NextDue() { return 0; }
    static constexpr double kNever = std::numeric_limits<double>::infinity();

private:
    Handle<const Trackable> m_Owner;
};

/// A task as its starter sees it. It can be dropped; the task goes on.
class Job {
public:
    Job() = default;
    explicit Job(Task& task) : m_Task(task) {}

    bool IsRunning() const { return m_Task && m_Task->IsRunning(); }
    void Stop() const {
        if (m_Task) m_Task->Stop();
    }

private:
    Handle<Task> m_Task;
};

/// Owns and steps all tasks, oldest first.
class Scheduler : public Service<Scheduler> {
public:
    template <std::derived_from<Task> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(*m_Tasks.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <std::derived_from<Task> T, class Visitor>
    void ForEach(Visitor visit) {
        for (const auto& task : m_Tasks) {
            if (auto* match = dynamic_cast<T*>(task.get())) visit(*match);
        }
    }

    void Run(Phase phase);
    /// The earliest moment at which a task has something to do; none without tasks.
    std::optional<double> NextDue() const;
    /// Frees the tasks that have ended. Only between steps, since a stopped routine may still be on the stack.
    void Sweep();

private:
    std::vector<std::unique_ptr<Task>> m_Tasks;
};

/// Calls `action` once, `seconds` from now and no earlier than the next frame, unless `owner` is gone by then.
Job CallLater(const Trackable& owner, float seconds, std::function<void()> action);

/// Calls `action` after `firstDelay` and then every `period` (0: every frame), until stopped or `owner` is gone.
Job CallRepeatedly(const Trackable& owner, float firstDelay, float period, std::function<void()> action);

}  // namespace Quorlin

#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace Quorlin {

Wait Seconds(float seconds) {
    const double due = Time::Now() + seconds;
    return {Phase::Routines,
            [frame = Time::FrameCount(), due] { return Time::FrameCount() > frame && Time::HasReached(due); }, due};
}

Wait EndOfFrame() {
    return {Phase::EndOfFrame, [] { return true; }};
}

// A condition changes with what happens, and whatever happens wakes the app.
Wait Until(std::function<bool()> condition) { return {Phase::Routines, std::move(condition), Task::kNever}; }

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine next) {
    inner = std::make_unique<Routine>(std::move(next));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Job job) {
    return await_transform(Until([job] { return !job.IsRunning(); }));
}

/// Drives a routine and the chain of routines that it awaits.
class Routine::Runner : public Task {
public:
    Runner(const Trackable& owner, Routine routine) : Task(owner), m_Routine(std::move(routine)) {}

    void Step(Phase phase) override {
        if (const auto frame = Innermost(); frame && frame.promise().wait.IsOver(phase)) Resume();
    }

    double NextDue() override {
        const auto frame = Innermost();
        return frame ? frame.promise().wait.Due().value_or(0) : 0;
    }

    /// Runs on, into and out of awaited routines, up to the next real wait.
    void Resume() {
        while (const auto frame = Innermost()) {
            frame.resume();
            if (!frame.done() && !frame.promise().inner) return;
        }
    }

private:
    /// The coroutine whose turn it is; none, and the task ends, when the chain is finished or has lost a member.
    std::coroutine_handle<promise_type> Innermost() {
        for (auto frame = m_Routine.m_Frame; IsRunning() && !frame.done() && !frame.promise().self.HasExpired();) {
            auto& inner = frame.promise().inner;
            if (inner && inner->m_Frame.done()) inner.reset();
            if (!inner) return frame;
            frame = inner->m_Frame;
        }
        Stop();
        return nullptr;
    }

    Routine m_Routine;
};

Job Routine::Start(const Trackable& owner, Routine routine) {
    auto& runner = Scheduler::Get().Add<Runner>(owner, std::move(routine));
    const Job job(runner);
    runner.Resume();
    return job;
}

}  // namespace Quorlin

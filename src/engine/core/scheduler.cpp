/*
 * Steps the running tasks phase by phase, tells when the next one is due and frees those that
 * ended. A stopped task stays in the list, skipped, until the next sweep. Single and repeated
 * calls share one task type, told apart by whether it has a period.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <optional>

#include "engine/core/time.h"

namespace Quorlin {
namespace {

class DelayedCall : public Task {
public:
    DelayedCall(const Trackable& owner, float delay, std::optional<float> period, std::function<void()> action)
        : Task(owner), m_Due(Time::Now() + delay), m_Period(period), m_Action(std::move(action)) {}

    double NextDue() override { return m_Due; }

    void Step(Phase phase) override {
        // The frame test keeps a zero delay from firing in the frame that asked for it.
        if (phase != Phase::Routines || Time::FrameCount() == m_FirstFrame || !Time::HasReached(m_Due)) return;
        if (m_Period) {
            // Due at 10 with a period of 0.5, a step at 10.2 sets 10.5, but one at 11.3 sets 11.3,
            // so missed calls are dropped.
            m_Due = std::max(m_Due + *m_Period, Time::Now());
        } else {
            Stop();
        }
        m_Action();
    }

private:
    int64_t m_FirstFrame = Time::FrameCount();
    double m_Due;
    std::optional<float> m_Period;
    std::function<void()> m_Action;
};

}  // namespace

void Scheduler::Run(Phase phase) {
    // By index, because a step may add tasks; those wait for the next phase.
    for (size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
        if (m_Tasks[i]->IsRunning()) m_Tasks[i]->Step(phase);
    }
}

std::optional<double> Scheduler::NextDue() const {
    std::optional<double> earliest;
    for (const auto& task : m_Tasks) {
        if (!task->IsRunning()) continue;
        const double due = task->NextDue();
        // The first running task seeds the minimum; if all of them give `kNever`, the result is
        // infinity, not none.
        earliest = std::min(earliest.value_or(due), due);
    }
    return earliest;
}

void Scheduler::Sweep() {
    // The ended tasks die after the list is in order again: a routine's locals may start tasks as they go.
    std::vector<std::unique_ptr<Task>> ended;
    for (auto& task : m_Tasks) {
        if (!task->IsRunning()) ended.push_back(std::move(task));
    }
    // Moving tasks out left nulls; erasing them keeps the rest oldest first.
    std::erase(m_Tasks, nullptr);
}

Job CallLater(const Trackable& owner, float seconds, std::function<void()> action) {
    return Job(Scheduler::Get().Add<DelayedCall>(owner, seconds, std::nullopt, std::move(action)));
}

Job CallRepeatedly(const Trackable& owner, float firstDelay, float period, std::function<void()> action) {
    return Job(Scheduler::Get().Add<DelayedCall>(owner, firstDelay, period, std::move(action)));
}

}  // namespace Quorlin

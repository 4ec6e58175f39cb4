/*
 * Passes actions between threads through queues guarded by a mutex. `MainThreadDispatcher` takes
 * actions from other threads, and its `Poll` task runs them from the scheduler on the main loop.
 * `WorkerThread` goes the other way, with one thread that sleeps on a condition variable until
 * `Post` or the destructor changes its state. Both release their mutex before running an action,
 * so an action may queue further ones.
 */
#include "engine/core/threads.h"

namespace Quorlin {

/// Runs what was queued at the start of each frame's routines, and keeps no resting loop awake while there is none.
class MainThreadDispatcher::Poll : public Task {
public:
    explicit Poll(MainThreadDispatcher& dispatcher) : Task(dispatcher), m_Dispatcher(dispatcher) {}
    void Step(Phase phase) override {
        if (phase == Phase::Routines) m_Dispatcher.RunQueued();
    }
    // A due time of 0 is never later than the clock, so the engine's rest comes out as zero while
    // actions wait.
    double NextDue() override { return m_Dispatcher.HasQueued() ? 0 : kNever; }

private:
    MainThreadDispatcher& m_Dispatcher;
};

MainThreadDispatcher::MainThreadDispatcher() { Scheduler::Get().Add<Poll>(*this); }

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    MainThreadDispatcher& dispatcher = Get();
    const std::lock_guard lock(dispatcher.m_Mutex);
    dispatcher.m_Queued.push_back(std::move(action));
    // Called with the mutex held, so `wake` must not call back into the dispatcher.
    if (dispatcher.m_Wake) dispatcher.m_Wake();
}

void MainThreadDispatcher::SetWake(std::function<void()> wake) {
    const std::lock_guard lock(m_Mutex);
    m_Wake = std::move(wake);
}

bool MainThreadDispatcher::HasQueued() {
    const std::lock_guard lock(m_Mutex);
    return !m_Queued.empty();
}

void MainThreadDispatcher::RunQueued() {
    std::unique_lock lock(m_Mutex);
    // Takes the whole queue at once; what these actions enqueue waits for the next call.
    const auto actions = std::exchange(m_Queued, {});
    lock.unlock();
    for (const auto& action : actions) action();
}

WorkerThread::~WorkerThread() {
    std::unique_lock lock(m_Mutex);
    // Set under the mutex, so the worker cannot miss it between testing its condition and going to
    // sleep.
    m_Ending = true;
    m_Changed.notify_all();
    lock.unlock();
    if (m_Thread.joinable()) m_Thread.join();
}

void WorkerThread::Post(std::function<void()> action) {
    const std::lock_guard lock(m_Mutex);
    m_Actions.push_back(std::move(action));
    if (!m_Thread.joinable()) m_Thread = std::thread(&WorkerThread::Run, this);
    m_Changed.notify_all();
}

void WorkerThread::Run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Changed.wait(lock, [this] { return m_Ending || !m_Actions.empty(); });
        // Tested before the queue is touched, which is why actions still waiting are dropped at
        // the end.
        if (m_Ending) return;
        const auto action = std::move(m_Actions.front());
        m_Actions.pop_front();
        lock.unlock();
        action();
        lock.lock();
    }
}

}  // namespace Quorlin

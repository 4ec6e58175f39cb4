#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/scheduler.h"

namespace Quorlin {

/// The way from another thread to the scene: runs queued actions with the next frame's routines, in their order.
class MainThreadDispatcher : public Service<MainThreadDispatcher>, private Trackable {
public:
    MainThreadDispatcher();

    /// From any thread. `action` may carry handles, which it tests once it runs.
    static void Enqueue(std::function<void()> action);

    /// `wake` is called from the thread that enqueues, to wake a resting main loop; it must be safe from any thread.
    void SetWake(std::function<void()> wake);

private:
    class Poll;
    void RunQueued();
    bool HasQueued();

    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Queued;
    std::function<void()> m_Wake;
};

/// A second thread that runs posted actions in their order. It starts with the first; when it ends, it finishes the
/// action it is in and drops the rest.
class WorkerThread {
public:
    ~WorkerThread();

    void Post(std::function<void()> action);

private:
    void Run();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<std::function<void()>> m_Actions;
    bool m_Ending = false;
    std::thread m_Thread;
};

}  // namespace Quorlin

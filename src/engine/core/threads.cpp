#include "engine/core/threads.h"

namespace Quorlin {

MainThreadDispatcher::MainThreadDispatcher() {
    CallRepeatedly(*this, 0, 0, [this] { RunQueued(); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    const std::lock_guard lock(Get().m_Mutex);
    Get().m_Queued.push_back(std::move(action));
}

void MainThreadDispatcher::RunQueued() {
    std::unique_lock lock(m_Mutex);
    const auto actions = std::exchange(m_Queued, {});
    lock.unlock();
    for (const auto& action : actions) action();
}

WorkerThread::~WorkerThread() {
    std::unique_lock lock(m_Mutex);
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
        if (m_Ending) return;
        const auto action = std::move(m_Actions.front());
        m_Actions.pop_front();
        lock.unlock();
        action();
        lock.lock();
    }
}

}  // namespace Quorlin

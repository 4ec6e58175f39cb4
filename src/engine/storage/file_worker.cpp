/*
 * Counts the posted jobs that have not ended, under a mutex, beside the thread that runs them, so
 * that callers can ask or wait for zero.
 */
#include "engine/storage/file_worker.h"

#include <chrono>

namespace Quorlin::FileWorker {
namespace {

struct State {
    std::mutex mutex;
    std::condition_variable idle;
    int jobs = 0;
    // Last, so that it ends first.
    WorkerThread thread;
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

void Post(std::function<void()> job) {
    State& state = Get();
    {
        const std::lock_guard lock(state.mutex);
        // Counted before the thread gets the job, so that one that ends at once cannot take the
        // count below zero.
        ++state.jobs;
    }
    state.thread.Post([&state, job = std::move(job)] {
        job();
        const std::lock_guard lock(state.mutex);
        if (--state.jobs == 0) state.idle.notify_all();
    });
}

bool IsBusy() {
    State& state = Get();
    const std::lock_guard lock(state.mutex);
    return state.jobs > 0;
}

bool WaitUntilIdle(double seconds) {
    State& state = Get();
    std::unique_lock lock(state.mutex);
    return state.idle.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return state.jobs == 0; });
}

}  // namespace Quorlin::FileWorker

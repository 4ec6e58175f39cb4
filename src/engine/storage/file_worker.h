#pragma once

#include <functional>
#include <memory>

#include "engine/core/threads.h"

namespace Quorlin {

/// A second thread for the slow part of saving and loading, so that no frame waits for a disk. Its jobs run one after
/// another in the order in which they were posted, so that a load always finds what an earlier save wrote.
namespace FileWorker {

void Post(std::function<void()> job);

/// `job` runs on the worker, and `done` with its result on the main thread, in a later frame. `done` may hold handles,
/// which it tests once it runs.
template <class Result>
void Post(std::function<Result()> job, std::function<void(Result)> done) {
    Post([job = std::move(job), done = std::move(done)] {
        auto result = std::make_shared<Result>(job());
        MainThreadDispatcher::Enqueue([done, result] { done(std::move(*result)); });
    });
}

/// Whether a posted job has not ended.
bool IsBusy();
/// Waits for every posted job to end, for at most `seconds`. True when they have.
bool WaitUntilIdle(double seconds);

}  // namespace FileWorker
}  // namespace Quorlin

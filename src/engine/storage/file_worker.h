#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/routine.h"
#include "engine/core/threads.h"
#include "engine/storage/files.h"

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

/// What a job gives, once it has come back to the main thread.
template <class Result>
using Outcome = std::shared_ptr<const std::optional<Result>>;

/// `job` on the worker, for a routine: `co_await FileWorker::Finished(outcome)` waits for what it gives.
template <class Result>
Outcome<Result> Later(std::function<Result()> job) {
    auto outcome = std::make_shared<std::optional<Result>>();
    Post<Result>(std::move(job), [outcome](Result result) { *outcome = std::move(result); });
    return outcome;
}

template <class Result>
Wait Finished(Outcome<Result> outcome) {
    return Until([outcome = std::move(outcome)] { return outcome->has_value(); });
}

/// `Files::Write` on the worker, the bytes made there too; `co_await FileWorker::Finished` gives whether it worked.
inline Outcome<bool> WriteLater(Path file, std::function<std::string()> bytes) {
    return Later<bool>([file = std::move(file), bytes = std::move(bytes)] { return Files::Write(file, bytes()); });
}

/// Whether a posted job has not ended.
bool IsBusy();
/// Waits for every posted job to end, for at most `seconds`. True when they have.
bool WaitUntilIdle(double seconds);

}  // namespace FileWorker
}  // namespace Quorlin

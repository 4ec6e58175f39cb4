#pragma once

#include <functional>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/service.h"

namespace Quorlin {

/// Where usage events go.
class Analytics : public Service<Analytics> {
public:
    enum class Status { Available, Unavailable };

    virtual ~Analytics() = default;

    /// Checks, and mends where it can, what the service depends on. `done` runs on the main thread, and not at all
    /// once `owner` is gone.
    virtual void CheckAndFixDependencies(const Trackable& owner, std::function<void(Status)> done) = 0;
    virtual void LogEvent(std::string_view event, std::string_view parameter, std::string_view value) = 0;
};

}  // namespace Quorlin

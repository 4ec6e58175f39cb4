#pragma once

#include "platform/analytics.h"

namespace Quorlin {

/// Analytics as lines of the log: nothing leaves the machine.
class LogAnalytics : public Analytics {
public:
    void CheckAndFixDependencies(const Trackable&, std::function<void(Status)> done) override {
        done(Status::Available);
    }
    void LogEvent(std::string_view event, std::string_view parameter, std::string_view value) override {
        Log::Info("Analytics: {} {}={}", event, parameter, value);
    }
};

}  // namespace Quorlin

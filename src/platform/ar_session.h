#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/core/scheduler.h"

namespace Quorlin {

/// The service that knows where in the room the device is.
class ArSession : public Service<ArSession> {
public:
    enum class State { None, CheckingAvailability, Unsupported, NeedsInstall, Installing, Ready };
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    virtual ~ArSession() = default;
    virtual State GetState() const = 0;
    /// Both can be awaited, and bring the state up to date.
    virtual Job CheckAvailability() = 0;
    virtual Job Install() = 0;

    /// Starts tracking afresh.
    virtual void Begin() = 0;
    virtual Pose DevicePose() const = 0;

    static std::string_view NameOf(State state) {
        constexpr std::array kNames{"None",         "CheckingAvailability", "Unsupported",
                                    "NeedsInstall", "Installing",           "Ready"};
        return kNames[static_cast<size_t>(state)];
    }
};

}  // namespace Quorlin

#pragma once

#include <string>

#include "engine/core/service.h"

namespace Quorlin {

/// What the device says about itself.
class DeviceInfo : public Service<DeviceInfo> {
public:
    struct Hardware {
        std::string model;
        std::string type;
        std::string operatingSystem;
        std::string processor;
        std::string graphicsDevice;
        int memoryMb = 0;
        int graphicsMemoryMb = 0;  ///< 0 when the device does not say.
    };

    virtual ~DeviceInfo() = default;

    virtual Hardware DescribeHardware() const = 0;
    /// The system language by its English name, such as "French", or "Unknown".
    virtual std::string Language() const = 0;
};

}  // namespace Quorlin

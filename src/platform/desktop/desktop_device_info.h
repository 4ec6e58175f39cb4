#pragma once

#include "platform/device_info.h"

namespace Quorlin {

/// Asks the kernel, the graphics driver and the locale variables. Nothing that names the user or the machine is read.
class DesktopDeviceInfo : public DeviceInfo {
public:
    Hardware DescribeHardware() const override;
    std::string Language() const override;
};

}  // namespace Quorlin

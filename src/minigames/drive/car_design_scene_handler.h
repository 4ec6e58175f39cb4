#pragma once

#include <string>

namespace Quorlin {

class CarDesignSceneHandler {
public:
    static inline std::string CurrentCarName;
    static inline std::string vehicleType;
};

}  // namespace Quorlin

#pragma once

#include "engine/core/service.h"

namespace Quorlin {

/// Whether the device believes that it is online. A desktop always does, and lets each request find out.
class Network : public Service<Network> {
public:
    static bool IsReachable() { return Get().m_Reachable; }
    bool m_Reachable = true;
};

}  // namespace Quorlin

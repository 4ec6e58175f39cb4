#include "engine/core/handle.h"

#include "engine/core/log.h"

namespace Quorlin {

Trackable::Trackable() {
    if (s_FreeSlots.empty()) {
        s_FreeSlots.push_back(static_cast<uint32_t>(s_Generations.size()));
        s_Generations.push_back(1);
    }
    m_Ticket = {s_FreeSlots.back(), s_Generations[s_FreeSlots.back()]};
    s_FreeSlots.pop_back();
}

void Trackable::Expire() {
    if (!IsAlive()) return;
    ++s_Generations[m_Ticket.slot];
    s_FreeSlots.push_back(m_Ticket.slot);
}

void Trackable::FailOnEmptyHandle() { Log::Fatal("An empty handle was used"); }

}  // namespace Quorlin

/*
 * Gives each target a slot and that slot's generation. Expiring raises the generation, so tickets
 * copied into handles no longer match.
 */
#include "engine/core/handle.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Quorlin {

Trackable::Trackable() {
    if (s_FreeSlots.empty()) {
        s_FreeSlots.push_back(static_cast<uint32_t>(s_Generations.size()));
        // Starts at 1 because generation 0 marks a ticket without a target.
        s_Generations.push_back(1);
    }
    m_Ticket = {s_FreeSlots.back(), s_Generations[s_FreeSlots.back()]};
    s_FreeSlots.pop_back();
}

void Trackable::Expire() {
    // The destructor calls this again; freeing a slot twice would let two targets share it.
    if (!IsAlive()) return;
    ++s_Generations[m_Ticket.slot];
    s_FreeSlots.push_back(m_Ticket.slot);
}

void Trackable::FailOnEmptyHandle(const std::type_info& type, bool expired) {
    Log::Fatal(fmt::format("An empty handle to {} was used: {}", TypeName(type),
                           expired ? "its target is gone" : "nothing ever filled it"));
}

}  // namespace Quorlin

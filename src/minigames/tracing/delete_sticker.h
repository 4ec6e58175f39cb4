#pragma once

#include <array>

#include "engine/core/object.h"

namespace Quorlin {

/// The tracing scene's trash: it knows the stickers by their slots, and deletes the one in the highest first.
class DeleteSticker : public Component {
public:
    static constexpr int kSlots = 6;

    /// Into the first empty slot; ignored when all are filled.
    void AddPrefab(Object& sticker) {
        const auto slot = std::ranges::find(m_prefab, Handle<Object>());
        if (slot != m_prefab.end()) *slot = sticker;
    }

    /// Empties the highest slot that holds a sticker of the same name.
    void RemovePrefab(const Object& sticker) {
        const auto isNamesake = [&](const Handle<Object>& held) { return held && held->m_Name == sticker.m_Name; };
        const auto slot = std::find_if(m_prefab.rbegin(), m_prefab.rend(), isNamesake);
        if (slot == m_prefab.rend()) return;
        Log::Debug("{}  :Delete", sticker.m_Name);
        *slot = nullptr;
    }

    void DeleteNewest() {
        const auto slot = std::find_if(m_prefab.rbegin(), m_prefab.rend(), std::mem_fn(&Handle<Object>::Get));
        if (slot != m_prefab.rend()) (*slot)->DestroyNow();
    }

private:
    std::array<Handle<Object>, kSlots> m_prefab;
};

}  // namespace Quorlin

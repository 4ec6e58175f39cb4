/*
 * Switches lists of objects or their colliders on and off, and joins strings or names into one
 * text. The enable and disable pairs share one loop each, and both overloads for names go through
 * `JoinNames`, which ends in the overload for strings. Empty handles are passed over, so a list
 * may outlive its objects.
 */
#include "common/collections.h"

#include <fmt/format.h>

#include "engine/physics/colliders.h"

namespace Quorlin::inline Library::inline Extensions::CollectionsExtension {
namespace {

void SetAllActive(const Objects& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

void SwitchColliders(const Objects& objects, bool enabled) {
    for (const auto& object : objects) {
        if (!object) continue;
        if (auto* collider = object->Get<Collider2D>()) {
            collider->SetEnabled(enabled);
        } else {
            Log::Error("\"{}\" has no collider to switch", object->m_Name);
        }
    }
}

// `name` is a pointer to a member, which `std::invoke` reads or calls as fits. Empty entries leave
// no stray separator: "a", null and "b" joined by "," give "a,b".
std::string JoinNames(const auto& things, auto name, std::string_view separator) {
    std::vector<std::string> names;
    for (const auto& thing : things) {
        if (thing) names.push_back(std::invoke(name, *thing));
    }
    return AggregateAll(names, separator);
}

}  // namespace

void EnableAll(const Objects& objects) { SetAllActive(objects, true); }

void DisableAll(const Objects& objects) { SetAllActive(objects, false); }

void EnableAllColliders(const Objects& objects) { SwitchColliders(objects, true); }

void DisableAllColliders(const Objects& objects) { SwitchColliders(objects, false); }

// Shortens the caller's own list; the entries that remain keep their order.
void RemoveAllNullGameObjects(Objects& list) { std::erase(list, nullptr); }

std::string AggregateAll(const std::vector<std::string>& strings, std::string_view seperator) {
    return fmt::to_string(fmt::join(strings, seperator));
}

std::string AggregateAll(const std::vector<Sprite>& sprites, std::string_view seperator) {
    return JoinNames(sprites, &Picture::Name, seperator);
}

std::string AggregateAll(const Objects& objects, std::string_view seperator) {
    return JoinNames(objects, &Object::m_Name, seperator);
}

}  // namespace Quorlin::Library::Extensions::CollectionsExtension

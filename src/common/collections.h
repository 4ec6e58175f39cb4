#pragma once

#include <map>
#include <optional>
#include <ranges>

#include "common/extensions.h"
#include "engine/content/picture.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

namespace Quorlin::inline Library::inline Extensions {

namespace CollectionsExtension {

using Objects = std::vector<Handle<Object>>;

/// These pass over the objects that are gone.
void EnableAll(const Objects& objects);
void DisableAll(const Objects& objects);
/// An object without a collider is an error in the log; the rest are still switched.
void EnableAllColliders(const Objects& objects);
void DisableAllColliders(const Objects& objects);
void RemoveAllNullGameObjects(Objects& list);

/// The strings, or the names, joined.
std::string AggregateAll(const std::vector<std::string>& strings, std::string_view seperator);
std::string AggregateAll(const std::vector<Sprite>& sprites, std::string_view seperator);
std::string AggregateAll(const Objects& objects, std::string_view seperator);
inline std::string AggregateString(const std::vector<std::string>& strings, std::string_view seperator) {
    return AggregateAll(strings, seperator);
}

/// Not `std::shuffle`, whose order for a seed differs from one standard library to the next.
template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
}

/// None of an empty list.
template <class T>
std::optional<T> GetRandomElement(const std::vector<T>& list) {
    return list.empty() ? std::nullopt : std::optional<T>(Random::Pick(list));
}

}  // namespace CollectionsExtension

namespace DictionaryExtension {

/// The pairs in a random order; as a list, since a standard map would put them back in its own.
template <class Map>
std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> Shuffle(const Map& map) {
    std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> pairs(map.begin(), map.end());
    CollectionsExtension::Shuffle(pairs);
    return pairs;
}

template <class Map>
void AddSafe(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

template <class Map>
typename Map::mapped_type GetSafe(const Map& map, const typename Map::key_type& key,
                                  const typename Map::mapped_type& defValue) {
    const auto entry = map.find(key);
    return entry == map.end() ? defValue : entry->second;
}

}  // namespace DictionaryExtension

/// A map of maps: `table[key1]` makes the inner map when it is missing.
template <class T1, class T2, class T3>
struct MultiKeyDictionary : std::map<T1, std::map<T2, T3>> {
    bool ContainsKey(const T1& key1, const T2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

/// The most used of the above, under a second name.
namespace CustomExtensions {

using CollectionsExtension::DisableAll;
using CollectionsExtension::DisableAllColliders;
using CollectionsExtension::EnableAll;
using CollectionsExtension::EnableAllColliders;
using CollectionsExtension::RemoveAllNullGameObjects;
using CollectionsExtension::Shuffle;
using DictionaryExtension::Shuffle;

/// Appends one entry for each direct child: its `T`, or null.
template <class T>
void AddAllChildComponents(std::vector<T*>& list, const Object& parent) {
    for (const auto& child : parent.Children()) list.push_back(child->template Get<T>());
}

}  // namespace CustomExtensions
}  // namespace Quorlin::Library::Extensions

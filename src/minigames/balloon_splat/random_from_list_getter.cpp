/*
 * Draws random indices without early repeats by gathering those that are not to be avoided and
 * picking among them, with the caller's list as the only memory between calls.
 */
#include "minigames/balloon_splat/random_from_list_getter.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Quorlin {

int RandomFromListGetter::GetRandomNonRepetitiveNumber(std::vector<int>& listSet, int maxLength,
                                                       bool isSpecialCheckings, int lastElementsRelaxation) {
    std::vector<int> avoided;
    if (std::ssize(listSet) < maxLength) {
        avoided = listSet;
    } else if (!isSpecialCheckings) {
        if (!listSet.empty()) avoided.push_back(listSet.back());
        listSet.clear();
    } else if (lastElementsRelaxation < std::ssize(listSet)) {
        // The check above guarantees enough elements, so the optional holds a list here. With five
        // indices and a relaxation of two, 3 0 4 1 2 shrinks to 1 2, and the pick comes from 0, 3
        // and 4.
        avoided = listSet = *GetLastNElementsListFromList(listSet, lastElementsRelaxation);
    }

    std::vector<int> free;
    for (int index = 0; index < maxLength; ++index) {
        if (std::ranges::count(avoided, index) == 0) free.push_back(index);
    }
    return listSet.emplace_back(free.empty() ? Random::Range(0, maxLength) : Random::Pick(free));
}

std::optional<std::vector<int>> RandomFromListGetter::GetLastNElementsListFromList(const std::vector<int>& originalList,
                                                                                   int n) {
    if (std::ssize(originalList) < n) {
        Log::Error("Original list does not have enough elements.");
        return std::nullopt;
    }
    return std::vector(originalList.end() - std::max(n, 0), originalList.end());
}

}  // namespace Quorlin

#pragma once

#include <optional>
#include <vector>

namespace Quorlin {

struct RandomFromListGetter {
    /// Picks an index below `maxLength` that `listSet`, the indices used so far, does not hold, and adds it there.
    ///
    /// Once all are used a new cycle begins. It avoids the last pick or, with `isSpecialCheckings`, the last
    /// `lastElementsRelaxation` picks. When that leaves nothing, any index will do.
    static int GetRandomNonRepetitiveNumber(std::vector<int>& listSet, int maxLength, bool isSpecialCheckings,
                                            int lastElementsRelaxation);

    /// None, with an error in the log, when the list is shorter.
    static std::optional<std::vector<int>> GetLastNElementsListFromList(const std::vector<int>& originalList, int n);
};

}  // namespace Quorlin

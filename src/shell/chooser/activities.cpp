/*
 * Tests the activities of the table in order, first for their own scene and then for the one the
 * tile opens, and stops at the first that the caller's predicate rejects.
 */
#include "shell/chooser/activities.h"

namespace Quorlin {

void CheckActivities(const std::function<bool(const std::string&)>& isRegistered) {
    for (const Activity& activity : kActivities) {
        for (const char* scene : {activity.scene, activity.opens}) {
            if (!isRegistered(scene)) {
                throw std::runtime_error(
                    fmt::format("the chooser's activity {} needs the scene {}, which is not "
                                "registered",
                                activity.name, scene));
            }
        }
    }
}

}  // namespace Quorlin

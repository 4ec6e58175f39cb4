/*
 * Checks the activity list against two things that must keep up with it: the scenes that its tiles
 * open, and the tour script that taps them.
 */
#include "shell/chooser/activities.h"

#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

TEST(ActivitiesTest, TheStartNamesAnActivityWhoseSceneIsMissing) {
    EXPECT_NO_THROW(CheckActivities([](const std::string&) { return true; }));
    // The activity's own scene, and the list of pages that its tile opens.
    for (const auto& [missing, activity] :
         {std::pair{AppData::TracingScene, "Tracing"}, {AppData::VozizoviSelectionScreen, "Vozizovi"}}) {
        try {
            // Each scene but one exists, so the error must come from that one, and it must name
            // both the scene and its activity.
            CheckActivities([&](const std::string& scene) { return scene != missing; });
            ADD_FAILURE() << missing << " was not missed";
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(Contains(error.what(), missing) && Contains(error.what(), activity)) << error.what();
        }
    }
}

TEST(ActivitiesTest, TheTourTapsEveryTile) {
    const Path project = std::filesystem::canonical(Folders::Content()).parent_path();
    const auto lines = Split(*Files::Read(project / "tests/journeys/tour.play"), '\n');
    for (const Activity& activity : kActivities) {
        // Compares whole lines, so extra spaces or a trailing comment in the script would count as
        // a missing tap.
        EXPECT_TRUE(std::ranges::count(lines, fmt::format("tap {}", activity.name))) << activity.name;
    }
}

}  // namespace
}  // namespace Quorlin

/*
 * Feeds a table of rectangle lists to Merged and compares the number that comes back, with limits
 * and join costs set around the tipping points.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace Quorlin {
namespace {

/// Merging gives no more rectangles than asked for, each input inside one of them, and joins only what it pays to join.
TEST(RectTest, MergingJoinsWhereItPays) {
    const auto square = [](float x, float y) { return Rect{{x, y}, {x + 10, y + 10}}; };
    const std::vector<Rect> apart{square(0, 0), square(100, 0), square(0, 100), square(100, 100)};
    struct Case {
        const char* name;
        std::vector<Rect> rects;
        size_t most;
        float joinCost;
        size_t count;
    };
    // A join costs the area it adds: squares at x 0 and 30 need 40 * 10 = 400 for 200 of input, so
    // they join at a joinCost of 200 and not at 199. Corner squares add 200 as well, too much at
    // 0. In "too many" the limit of 2 forces joins that the cost would refuse.
    const std::vector<Case> cases{
        {"squares in a row", {square(0, 0), square(10, 0), square(20, 0)}, 8, 0, 1},
        {"squares that mostly overlap", {square(0, 0), square(2, 2)}, 8, 0, 1},
        {"squares that touch at a corner", {square(0, 0), square(10, 10)}, 8, 0, 2},
        {"a gap that costs more than a rectangle", {square(0, 0), square(30, 0)}, 8, 199, 2},
        {"a gap that costs less", {square(0, 0), square(30, 0)}, 8, 200, 1},
        {"too many", apart, 2, 0, 2},
        {"far apart", apart, 8, 800, 4},
    };
    for (const Case& test : cases) {
        const std::vector<Rect> merged = Merged(test.rects, test.most, test.joinCost);
        EXPECT_EQ(merged.size(), test.count) << test.name;
        for (const Rect& rect : test.rects) {
            EXPECT_TRUE(std::ranges::any_of(merged, [&](const Rect& into) { return into.Contains(rect); }))
                << test.name;
        }
    }
}

}  // namespace
}  // namespace Quorlin

/*
 * Checks how a stroke is copied into a closed figure, first on ExtendLine and FigureCenter alone
 * and then in the running app. The app tests share short scripts for opening a page, drawing and
 * leaving, and then look at the live boxes, the saved figure file or the thumbnail. Leaving goes
 * through the exit question, after which the tests read the files from storage.
 */
#include "activities/vozizovi/vozizovi.h"

#include "activities/vozizovi/extend_line.h"
#include "activities/vozizovi/vozizovi_curve.h"
#include "engine/core/text.h"
#include "frame/line_record.h"
#include "frame/save_screenshot.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

// The page has to be chosen before the scene opens, since it decides which figure file is used.
const std::string kOpen = "page MagicalColoring Vozizovi VozizoviPage 1\nopen Vozizovi\n";
const std::string kLeave = "tap Back\nwait 0.6\ntap Yes\nuntil VozizoviSelectionScreen\n";
/// Five points, counting the press twice.
const std::string kStroke = "stroke 500 900 560 1000 660 1020 700 940\nwait 0.05\n";

bool Near(Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; }

class VozizoviTest : public AppTest {
protected:
    static Path File() { return VozizoviCurve::FigureFile("VozizoviPage 1"); }
    static Object& Figures() { return *The<VozizoviCurve>().AllBoxes; }

    static void ExpectWholeFigures(const std::vector<std::string>& materials) {
        // A missing or unreadable file becomes an empty one, so the comparison of materials fails
        // with a message instead of the test crashing.
        const SaveFile file = SaveFile::Read(File(), SaveFile::Counts::Required).value_or(SaveFile());
        EXPECT_EQ(file.mats, materials);
        for (size_t i = 0; i < file.lines.size(); ++i) {
            const auto& points = file.lines[i].positions;
            // The five points of kStroke make four steps per copy, and one last point closes the
            // figure: 6 copies give 6 * 4 + 1 = 25.
            EXPECT_EQ(std::ssize(points), file.objNum[i] * 4 + 1);
            EXPECT_TRUE(Near(points.front(), points.back()));
        }
    }
};

// A stroke of n points gives (n - 1) * copies + 1 points, so 3 points and 8 copies give 17. With
// eight copies the centre lies 0.5 * tan(22.5°) = 0.207 from the edge, not 1.207 as in a regular
// octagon, so the figure is an eight-pointed star. The last two strokes end where they began; they
// have no chord to turn about, and their centre is expected at the origin.
TEST(Figure, CopiesCloseAroundTheirCentre) {
    const struct {
        std::vector<Vec3> stroke;
        int copies;
        size_t points;
        Vec2 center;
    } cases[] = {
        {{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 4, 9, {0.5f, 0.5f}},
        {{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 8, 17, {0.5f, 0.5f * std::tan(kPi / 8)}},
        {{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 4, 13, {0, 1}},
        {{{2, 3, 0}, {2, 3, 0}}, 4, 5, {0, 0}},
        {{{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 1, 0}}, 1, 4, {0, 0}},
    };
    for (const auto& [stroke, copies, points, center] : cases) {
        const auto figure = ExtendLine::Replicate(stroke, copies);
        ASSERT_EQ(figure.size(), points);
        EXPECT_TRUE(Near(figure.back(), stroke.front())) << points;
        EXPECT_TRUE(Near(FigureCenter(figure, copies), center)) << points;
    }
}

TEST_F(VozizoviTest, AStraightStrokeBecomesAPolygonThatFliesToTheMiddle) {
    Script(kOpen +
           "tap Mode\nstroke 540 960 550 960\nstroke 300 900 600 900 108 1810\ntap Back\nwait 0.6\ntap No\nwait 1");
    auto& mode = The<Vozizovi>();
    ASSERT_EQ(mode.AllBoxes->ChildCount(), 0) << "a short stroke, one onto a button, and an answer";

    // The stroke of 120 pixels is one world unit long. The centre of a unit square is 0.5 from its
    // edge, that of a unit hexagon 0.866.
    for (const auto& [edges, center] : {std::pair{4, Vec2{0.5f, -0.5f}}, {6, {0.5f, -0.866f}}}) {
        // With a single entry to choose from, the number of edges is certain.
        mode.numberOfObjectsArr = {edges};
        Script("stroke 540 960 660 960\nwait 2");
        const Object& box = mode.AllBoxes->Child(mode.AllBoxes->ChildCount() - 1);
        EXPECT_EQ(box.GetInChildren<LineRenderer>()->PointCount(), edges + 1);
        // The line is shifted by minus its centre within the box, so moving the box to the origin
        // centres the figure.
        EXPECT_TRUE(Near(box.Child(0).LocalPosition(), -center));
        EXPECT_TRUE(Near(box.Position(), {0, 0}));
        EXPECT_LT(box.m_Scale.x, 1);
    }
}

TEST_F(VozizoviTest, FiguresAreStoredWholeAndOnceWhateverInterruptsThem) {
    std::vector<std::string> materials;
    for (const char* interruption :
         {"", "tap Mode\n", "tap Mode\ntap Mode\n", "tap Finish\nwait 0.5\ntap Back\n", "tap Finish\nwait 8\n"}) {
        SCOPED_TRACE(interruption);
        // The first figure is undone and the second kept, so each round adds one "FF6502" to the
        // file that the earlier rounds left. A figure lost or stored twice would change the list.
        Script(kOpen + "tap FD0000\n" + kStroke + "tap Undo\ntap FF6502\n" + kStroke + interruption + kLeave);
        materials.emplace_back("FF6502");
        ExpectWholeFigures(materials);
    }

    Script(kOpen);
    // Opening the page again restores all five figures from the five rounds.
    EXPECT_EQ(Figures().Child(4).m_Name, "Box5");
    Script("tap Reset\n" + kLeave);
    // Leaving an emptied page removes its file instead of storing an empty one.
    EXPECT_FALSE(Files::Exists(File()));
}

TEST_F(VozizoviTest, TheReplayShowsOneFigureAfterAnotherAndTakesNoStrokes) {
    // The last stroke comes 0.45 seconds into the replay and must add no figure. At that time the
    // first figure is showing and the second is still hidden.
    Script(kOpen + kStroke + kStroke + "tap Finish\nwait 0.45\n" + kStroke);
    ASSERT_EQ(Figures().ChildCount(), 2);
    EXPECT_TRUE(Figures().Child(0).IsActive());
    EXPECT_FALSE(Figures().Child(1).IsActive());
    // After three more seconds the replay is over and Undo works again.
    Script("wait 3\ntap Undo");
    EXPECT_EQ(Figures().ChildCount(), 1);
}

TEST_F(VozizoviTest, TheThumbnailShowsTheCurvesAlsoFromTheLineMode) {
    Script(kOpen + kStroke + "tap Mode\n" + kLeave);
    Bitmap thumbnail =
        *Bitmap::Decode(*Files::Read(SaveScreenshot::PathOf("Category_Vozizovi", "VozizoviPage 1")), Bitmap::kMaxSide);
    // Counts fully opaque pixels: a thumbnail without the curves would fall short.
    EXPECT_GT(std::ranges::count(thumbnail.Pixels(), 255, &Rgba::a), 1000);
}

}  // namespace
}  // namespace Quorlin

/*
 * Checks that drawn lines survive the way from a LineRenderer through a SaveFile to JSON on disk,
 * and back to objects under a parent. Comparing the SaveFile before writing with the one read back
 * covers the format, and the components that Draw makes are then held against the source line. The
 * damage cases alter one sound text, so a refusal can be put down to the change made in it. All
 * the tests use the same path in the data folder.
 */
#include "frame/line_record.h"

#include "engine/core/text.h"
#include "engine/physics/colliders.h"
#include "frame/brushes.h"
#include "support/app_test_fixture.h"
#include "support/hostile_files.h"

namespace Quorlin {
namespace {

// The damage cases find their targets by text, so pieces such as "[4]", "0.5" and the empty
// "keys":[] must occur just once here, spelt exactly so. Otherwise ReplaceAll would change more
// than was meant, or nothing.
const std::string kOneLine =
    R"({"lines":[{"positions":[{"x":1,"y":2,"z":3}],"color":{"keys":[]},"width":{"keys":[{"time":0,"value":0.5}]},"mats":"FD0000 copy"}],)"
    R"("mats":["FD0000"],"objNum":[4]})";

class LineRecordTest : public AppTest {
protected:
    LineRecordTest() { Start(); }
    const Path m_File = DataFolder() / "lines.txt";
};

TEST_F(LineRecordTest, ALineComesBackAsItWasSaved) {
    const Template prefab("Line", [](Object& line) {
        line.Add<LineRenderer>();
        line.Add<EdgeCollider2D>();
    });
    auto& drawn = *prefab.Instantiate().Get<LineRenderer>();
    drawn.SetPoints({{0.1f, 2, 1}, {3, -4, 1}});
    drawn.SetWidth(0.25f);
    drawn.SetColor({1, 0.5f, 0, 1});
    drawn.EditMaterial().name = "FF6502 (copy)";
    // Two counts go in for one line. The first, 5, is kept, and the brush list's name is cut down
    // to FF6502, while the line's own mats keeps its suffix.
    const SaveFile saved({drawn}, {drawn.Material().name}, std::vector{5, 6});
    EXPECT_EQ(saved.mats, std::vector<std::string>{"FF6502"});
    EXPECT_EQ(saved.lines.at(0).mats, "FF6502 (copy)");
    EXPECT_EQ(saved.objNum, std::vector{5});
    ASSERT_TRUE(saved.Write(m_File));
    ASSERT_EQ(SaveFile::Read(m_File, SaveFile::Counts::Required), saved);

    Object& body = World::Root().AddChild("Body", Vec3{7, 8, 0});
    // The body stands at (7, 8), yet the line's object is expected at the origin: it does not take
    // its parent's place.
    saved.Draw(prefab, body);
    const auto& restored = *body.Child(0).Get<LineRenderer>();
    EXPECT_EQ(body.Child(0).Position(), Vec3(0));
    EXPECT_TRUE(std::ranges::equal(restored.Points(), drawn.Points()));
    EXPECT_EQ(restored.Width(), 0.25f);
    EXPECT_EQ(restored.LineColor(), drawn.LineColor());
    EXPECT_EQ(restored.Material().outlineColor, FindPlainColor("FF6502")->Outline());
    // The collider is flat, so it keeps x and y of each point and drops the z of 1.
    EXPECT_EQ(body.Child(0).Get<EdgeCollider2D>()->m_Points, (std::vector<Vec2>{{0.1f, 2}, {3, -4}}));
}

TEST_F(LineRecordTest, NoLinesMakeAnEmptyCompactFile) {
    ASSERT_TRUE(SaveFile({}, {}).Write(m_File));
    EXPECT_EQ(Files::Read(m_File), R"({"lines":[],"mats":[],"objNum":[]})");
}

TEST_F(LineRecordTest, UnusableFilesAreSetAside) {
    WriteFile(m_File, kOneLine);
    ASSERT_TRUE(SaveFile::Read(m_File, SaveFile::Counts::Required));

    const std::pair<const char*, const char*> damages[] = {
        {"[4]}", "[4"},
        {"[4]", "[4,4]"},
        {"[4]", "[]"},
        {"[4]", "[0]"},
        {R"(["FD0000"])", "[]"},
        {R"({"x":1,"y":2,"z":3})", ""},
        {"0.5", "-0.5"},
        {"0.5", "500"},
        {R"("x":1)", R"("x":1e9)"},
        {R"("keys":[])", R"("keys":[{"time":0,"color":{"r":1e6,"g":0,"b":0,"a":1}}])"},
        {R"(["FD0000"])", R"(["../FD0000"])"},
        {"FD0000 copy", "/etc/FD0000"},
    };
    std::vector<HostileFile> cases = HostileFiles(kOneLine);
    for (const auto& [sound, damaged] : damages) {
        cases.push_back(HostileText(std::string(sound) + " as " + damaged, ReplaceAll(kOneLine, sound, damaged)));
    }
    // A parser that calls itself for each level would run out of stack on this.
    cases.push_back(HostileText("deep nesting", std::string(200'000, '[')));
    std::string points;
    for (int i = 0; i <= 250'000; ++i) points += R"({"x":1,"y":2,"z":3},)";
    // Without the last comma the text stays well-formed JSON, so its 250,001 points are what has
    // to get it refused.
    points.pop_back();
    cases.push_back(HostileText("too many points", ReplaceAll(kOneLine, R"({"x":1,"y":2,"z":3})", points)));

    size_t setAside = 0;
    for (const HostileFile& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        hostile.place(m_File);
        EXPECT_FALSE(SaveFile::Read(m_File, SaveFile::Counts::Required));
        EXPECT_TRUE(TookProblem("lines.txt"));
        // The total grows by one per case, so a file set aside earlier must not be overwritten by
        // a later one of the same name.
        EXPECT_EQ(SetAsideIn(DataFolder()), ++setAside);
    }
}

TEST_F(LineRecordTest, EveryKeyOfAGradientAndAWidthCurveIsKeptAndTheEarlierFormStillLoads) {
    using Mode = LineGradient::Mode;
    SaveFile saved;
    Line& line = saved.lines.emplace_back();
    line.positions = {{1, 2, 0}};
    line.color = {{{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 0.6f}}, {{0.5f, 0}, {1, 1}}, Mode::Fixed};
    line.width = {{{0, 0.3f, 0, 1}, {1, 0.5f, -1, 0}}};
    line.mats = "FD0000";
    saved.mats = {"FD0000"};
    ASSERT_TRUE(saved.Write(m_File));
    // Counts are not required here because objNum is empty beside one line, which the strict
    // reading refuses.
    EXPECT_EQ(SaveFile::Read(m_File), saved);

    // Fixed takes the next key's value: 0.3 lies before the blue key at 0.6 and the alpha key at
    // 1.
    EXPECT_EQ(line.color.At(0.3f), Color(0, 0, 1, 1));
    line.color.mode = Mode::Blend;
    // Blend mixes by time: 0.3 is halfway from red to blue, and alpha is 0.5 + 0.3 * 0.5 = 0.65.
    EXPECT_EQ(line.color.At(0.3f), Color(0.5f, 0, 0.5f, 0.65f));
    EXPECT_EQ(line.color.At(2), Color(0, 0, 1, 1));
    // The slopes bend the curve: the mean of 0.3 and 0.5 is 0.4, and slopes of 1 and -1 add (1 +
    // 1) / 8 = 0.25.
    EXPECT_FLOAT_EQ(line.width.At(0.5f), 0.65f);
    EXPECT_FLOAT_EQ(line.width.At(-1), 0.3f);

    // A file of the earlier form, with one key of colour and alpha together.
    WriteFile(m_File,
              ReplaceAll(kOneLine, R"("keys":[])", R"("keys":[{"time":0,"color":{"r":1,"g":0.5,"b":0,"a":0.75}}])"));
    const auto earlier = SaveFile::Read(m_File);
    ASSERT_TRUE(earlier);
    const Template prefab("Line", [](Object& copy) {
        copy.Add<LineRenderer>();
        copy.Add<EdgeCollider2D>();
    });
    Object& body = World::Root().AddChild("Body");
    earlier->Draw(prefab, body);
    EXPECT_EQ(body.Child(0).Get<LineRenderer>()->LineColor(), Color(1, 0.5f, 0, 0.75f));
    EXPECT_EQ(body.Child(0).Get<LineRenderer>()->Width(), 0.5f);
}

}  // namespace
}  // namespace Quorlin

/*
 * Drives the drawing scene with scripts of taps and strokes and checks the result in the page's
 * snapshot, in the pixels of a shot and in the page's files. Scripts hold one command a line, in
 * pixels of a 1080 x 1920 screen with y upwards; 120 pixels make one world unit at the normal
 * zoom. Many tests open the blank page, draw, and save by way of Back. Start begins a new run on
 * the same data folder, so a snapshot taken after reopening a page shows what was read from its
 * file.
 */
#include <gmock/gmock.h>

#include "drawing/game_scene_handler.h"
#include "engine/core/text.h"
#include "engine/render/stroke.h"
#include "frame/save_screenshot.h"
#include "support/app_test_fixture.h"
#include "support/hostile_files.h"

namespace Quorlin {
namespace {

const std::string kOpenBlank = "page Blank - BlankPage 1\nopen GameScene\n";
const std::string kStroke = "stroke 640 1100 700 1200 760 1180 800 1300\nwait 0.3\n";
// Back saves the page and asks a question. The answer No stays in the scene, so a script can go on
// from there.
const std::string kSave = "tap Back\nwait 1.1\ntap No\n";

class GameSceneTest : public AppTest {
protected:
    static SceneData Drawing() { return The<Page>().Snapshot(); }
    Path JsonPath() const { return DataFolder() / "Category_Blank/BlankPage 1.json"; }
    Path ThumbnailPath() const { return DataFolder() / "Category_Blank/BlankPage 1.png"; }
    // Input is off while the replay runs, and its return marks the end. Without the first wait the
    // check could find input still on before the replay has begun, and return at once.
    void Finish() {
        Script("tap Finish\nwait 0.5");
        Play().WaitFor([] { return EventSystem::Current().IsEnabled(); }, "the replay's end");
        Script("wait 0.6");
    }
};

TEST_F(GameSceneTest, EachCountDrawsItsCopiesInTheSameFrameAndMirrorModeAPair) {
    const Vec2 center{540, 960}, finger{640, 1300};
    Script(kOpenBlank);
    for (int count = 1; count <= 8; ++count) {
        // The finger stays down for the shot, so the copies have to appear during the move and not
        // only when the stroke ends.
        Script("down 0 560 1200\nmove 0 640 1300");
        const Bitmap shot = Play().Shot();
        // Whole division: for 7 copies the step is 51 degrees. The last copy then lies at 306,
        // which leaves a gap of 54 before the first.
        const int step = 360 / count;
        for (int copy = 0; copy < count; ++copy) {
            EXPECT_GT(BrightnessNear(shot, Rotated(finger, static_cast<float>(-copy * step), center)), 250) << count;
            // Halfway between two copies the screen must be dark. For 4 copies and copy 0 the
            // angle is 90 * (0.5 - 1) = -45, between the copies at 0 and -90.
            EXPECT_EQ(
                BrightnessNear(
                    shot, Rotated(finger, static_cast<float>(step) * (0.5f - static_cast<float>(copy + 1)), center)),
                0)
                << count;
        }
        // The undo clears the page, so that lines of this count cannot light up the dark places of
        // the next.
        Script("up 0\ntap Undo\ntap LineCount");
    }
    Script("tap LineCount\ntap LineCount\ntap Mirror\nstroke 640 1300");
    const Bitmap shot = Play().Shot();
    EXPECT_GT(BrightnessNear(shot, finger), 250);
    // The mirror axis is the middle of the screen, x = 540, so the finger at 640 has its twin at
    // 440.
    EXPECT_GT(BrightnessNear(shot, {440, 1300}), 250);
    EXPECT_EQ(Drawing().mandalaLinesData.at(0).trailData.size(), 2u);
}

TEST_F(GameSceneTest, PlainColoursAreNeonTubesInTheirGammaEncodedHue) {
    // One hue for each entry of kPlainColors, in the same order: the loops below use one index for
    // both.
    const std::array<uint32_t, 11> hues{0xff0000, 0xff4700, 0xffff2b, 0xb8ff2b, 0x00ff00, 0x2bffff,
                                        0x2b34ff, 0x7500ff, 0xff00ff, 0xff0072, 0xffffff};
    Script(kOpenBlank);
    for (size_t i = 0; i < hues.size(); ++i) {
        // The strokes lie 80 pixels apart, from y = 600 to 1400. The point at 540 puts a joint in
        // the middle of each, where the pixels are taken.
        Script(fmt::format("tap {0}\nstroke 300 {1} 540 {1} 800 {1}", kPlainColors[i].name, 600 + 80 * i));
    }
    Script("wait 0.6");
    const Bitmap shot = Play().Shot();
    for (size_t i = 0; i < hues.size(); ++i) {
        const Vec2 axis(540, 600 + 80 * i);
        // Three distances from the axis are looked at: on it the core is nearly white in any hue,
        // 9.5 pixels off the body has the hue itself, and 18 pixels off only a dim glow is left.
        const Rgba core = PixelAt(shot, axis), body = PixelAt(shot, axis + Vec2{0, 9.5f}),
                   hue = Color::Hex(hues[i]).ToRgba();
        EXPECT_GT(std::min({core.r, core.g, core.b}), 220) << i;
        EXPECT_LE(std::max({std::abs(body.r - hue.r), std::abs(body.g - hue.g), std::abs(body.b - hue.b)}), 2) << i;
        EXPECT_THAT(BrightnessNear(shot, axis + Vec2{0, 18}, 0), testing::AllOf(testing::Gt(20), testing::Lt(140)))
            << i;
        EXPECT_EQ(PixelAt(shot, axis + Vec2{0, 18}), PixelAt(shot, axis + Vec2{100, 18})) << "a bead at the joint";
    }
}

TEST_F(GameSceneTest, EachKindOfPageHasItsControlsItsFolderAndItsWayBack) {
    struct Case {
        std::string page;
        // How many trails a single stroke makes on this page before any tool is touched.
        size_t trails;
        bool outline, lineCount, mirror, stickers;
        std::string file, back;
    };
    const std::vector<Case> cases{
        {"Blank - BlankPage 2", 1, false, true, true, true, "Category_Blank/BlankPage 2", "BlankPagesSelectionScreen"},
        {"MagicalColoring SpiralMandala SpiralPage 1", 8, false, true, false, false,
         "Category_SpinMandala/SpiralPage 1", "SpiralSelectionScreen"},
        {"MagicalColoring - MagicalColoring1", 8, true, true, false, true, "Category_MagicalColoring/MagicalColoring1",
         "ColoringPagesSelectionScreen"},
        {"MirrorSprites - MirrorSprites1", 2, true, false, false, true, "Category_MirrorSprites/MirrorSprites1",
         "ColoringPagesSelectionScreen"},
        {"Animal - Animal3", 1, true, false, false, true, "Category_Animal/Animal3", "ColoringPagesSelectionScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Script("page " + c.page + "\nopen GameScene\n" + kStroke);
        EXPECT_EQ(Drawing().mandalaLinesData.at(0).trailData.size(), c.trails);
        EXPECT_EQ(The<GameSceneHandler>().m_Outline->m_Sprite != nullptr, c.outline);
        EXPECT_EQ(World::Find("LineCount") != nullptr, c.lineCount);
        EXPECT_EQ(World::Find("Mirror") != nullptr, c.mirror);
        EXPECT_EQ(World::Find("StickerTool") != nullptr, c.stickers);
        // Yes leaves the scene, unlike the No of kSave, and each kind of page has to return to its
        // own selection screen.
        Script("tap Back\nwait 0.1\ntap Yes\nuntil " + c.back);
        EXPECT_TRUE(Files::Exists(DataFolder() / (c.file + ".json")) &&
                    Files::Exists(DataFolder() / (c.file + ".png")));
        // The next screen must not inherit the scene's use of several fingers.
        EXPECT_FALSE(Input::IsMultiTouch());
    }
}

TEST_F(GameSceneTest, ARestingFingerDrawsAnArcOnASpinningPage) {
    Script("page MagicalColoring SpiralMandala SpiralPage 1\nopen GameScene\ndown 0 780 960\nwait 1\nup 0");
    // A copy, not a reference: at returns a reference into the temporary snapshot, which is gone
    // after this line.
    const auto points = Drawing().mandalaLinesData.at(0).trailData.at(0).positions;
    // The finger rests 240 pixels right of the middle, which is 2 units, and the turning page must
    // keep each point at that distance.
    for (const Vec3 point : points) EXPECT_NEAR(glm::length(point), 2, 1e-3);
    // The page turns counter-clockwise on the screen, so the resting finger goes round it the other way.
    const Vec3 first = points.front(), last = points.back();
    // The cross and dot products of the two points give a signed angle, positive when
    // counter-clockwise. It is unambiguous only below half a turn, so the speed for this one
    // second has to be less than 180 degrees.
    const float turned = glm::degrees(std::atan2(first.x * last.y - first.y * last.x, glm::dot(first, last)));
    EXPECT_NEAR(turned, -WheelManager::rotSpeed, 2);
}

TEST_F(GameSceneTest, ATrailKeepsItsColourWhateverItsObjectIsCalled) {
    Script(kOpenBlank + "tap FF6502\n" + kStroke + "tap GradientOcean\n" + kStroke);
    // A record that took its colour from the name of the trail's object would now hold "Renamed".
    for (const char* group : {"Lines_0", "Lines_1"}) World::Find(group)->Child(0).m_Name = "Renamed";
    // The reference binds to a member of the returned record, which keeps the whole temporary
    // alive until the test ends.
    const auto& groups = Drawing().mandalaLinesData;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].trailData.at(0).color, "FF6502");
    // A plain colour brings its intensity from the colour table; the gradient below has none and
    // records 0.
    EXPECT_EQ(groups[0].trailData.at(0).intensity, FindPlainColor("FF6502")->intensity);
    EXPECT_EQ(groups[1].trailData.at(0).color, "GradientOcean");
    EXPECT_EQ(groups[1].trailData.at(0).intensity, 0);
}

TEST_F(GameSceneTest, APageLooksTheSameInTheNextRunAndItsFilesHaveTheirForm) {
    Script(kOpenBlank + kStroke +
           "tap LineCount\ntap LineCount\ntap FF6502\nstroke 500 900 300 700 700 800\ntap Mirror\ntap "
           "GradientOcean\nstroke 400 1300 450 600\n");
    Script("tap StickerTool\ntap Sticker 3\nstroke 540 960 400 1000\ntap ColorTool\ntap Rainbow\n" + kSave + "wait 2");
    // Keeps 620 rows of the shot from row 120 on, so that what lies above and below, such as the
    // tool bars, takes no part in the comparison.
    const auto pageOf = [](const Bitmap& shot) {
        Bitmap middle({540, 620});
        middle.Overlay(shot, {0, -120});
        return middle;
    };
    const Bitmap drawn = pageOf(Play().Shot());
    const SceneData records = Drawing();
    Start();
    Script(kOpenBlank);
    EXPECT_EQ(Drawing(), records);
    EXPECT_LE(Difference(drawn, pageOf(Play().Shot())), 3);

    // ElementsAre checks the order of the keys as well as their names. The second group was drawn
    // after two taps on LineCount and so has the third trail that is looked at here.
    JsonValue::Parse(*Files::Read(JsonPath()), [](JsonValue root) {
        using testing::ElementsAre;
        EXPECT_THAT(root.Keys(), ElementsAre("mandalaLinesData", "stickerData"));
        const JsonValue group = root["mandalaLinesData"].Items().at(1);
        EXPECT_THAT(group.Keys(), ElementsAre("parentName", "trailData"));
        EXPECT_EQ(group["parentName"].AsString(), "Lines_1");
        EXPECT_THAT(group["trailData"].Items().at(2).Keys(),
                    ElementsAre("trailName", "trailColor", "prefabName", "objectPosition", "color", "widthMultiplier",
                                "positions", "intensity"));
        EXPECT_THAT(root["stickerData"].Items().at(0).Keys(), ElementsAre("spriteName", "position", "scale"));
    });
    // The point 700 1200 lies 1.33 units right of the middle and 2 above it. The view's offset of
    // 0.1 and -0.1 makes that 1.23 and 2.1, and at 64 thumbnail pixels a unit the point falls at
    // 256 + 79 = 335 and 256 - 134 = 122.
    const Bitmap thumbnail = *Bitmap::Decode(*Files::Read(ThumbnailPath()), Bitmap::kMaxSide);
    EXPECT_EQ(thumbnail.Dimensions(), Size(512, 512));
    EXPECT_EQ(thumbnail.At(500, 500).a, 0);
    // The first stroke's second point, seen through the thumbnail's offset.
    EXPECT_EQ(thumbnail.At(335, 122).a, 255);
}

TEST_F(GameSceneTest, AThumbnailFromTheKeptPageIsTheOneRenderedAfresh) {
    for (const std::string page :
         {"MagicalColoring - MagicalColoring1", "MagicalColoring SpiralMandala SpiralPage 1", "Blank - BlankPage 1"}) {
        SCOPED_TRACE(page);
        // Finished groups, a sticker over them, and the newest group still unfinished.
        Script("page " + page + "\nopen GameScene\n" + kStroke + "stroke 300 800 500 700 900 900");
        // The spiral page has no sticker tool, and a tap on a missing object would fail the
        // script.
        if (World::Find("StickerTool")) Script("tap StickerTool\ntap Sticker 2\ntap ColorTool");
        Script(kStroke);
        // The screen has listed the page, as it has by the time that a save takes its thumbnail.
        (void)Play().Shot();
        Camera& camera = *The<GameSceneHandler>().m_ScreenShotCamera;
        const Bitmap kept = PageFile::TakeThumbnail(camera);
        const Bitmap afresh = SaveScreenshot::Render(camera, {.offset = {0.1f, -0.1f}});
        // Two empty pictures would also be equal, so the thumbnail must first be shown to hold a
        // drawing.
        EXPECT_GT(std::ranges::count_if(kept.Pixels(), [](Rgba pixel) { return pixel.a == 255; }), 1000);
        EXPECT_LE(Difference(kept, afresh), 2);
    }
}

TEST_F(GameSceneTest, ASnapshotFollowsAFinishedGroupThatChangedAndOneThatTookItsPlace) {
    // Compares a record with the live group of that name: the number of trails, then each trail's
    // points, world position and width. The count is compared first, because the loop uses the
    // group's child index to reach into the record.
    const auto matches = [](const MandalaLines& record, const std::string& name) {
        const Object& group = *World::Find(name);
        bool same = record.parentName == name && record.trailData.size() == static_cast<size_t>(group.ChildCount());
        for (int i = 0; same && i < group.ChildCount(); ++i) {
            const Stroke& stroke = *group.Child(i).Get<Stroke>();
            same = std::ranges::equal(record.trailData[i].positions, stroke.Points()) &&
                   record.trailData[i].objectPosition == group.Child(i).Position() &&
                   record.trailData[i].widthMultiplier == stroke.Width();
        }
        return same;
    };
    // Each finished group is changed in one way of its own; the one after them is left as it was.
    const std::vector<std::function<void(Object&)>> changes{
        [](Object& group) {
            group.Child(0).Get<Stroke>()->AddPoint({1, 2, 0});
        },
        [](Object& group) { group.Child(1).SetLocalPosition(group.Child(1).LocalPosition() + Vec3(0.5f, 0, 0)); },
        [](Object& group) { group.SetPosition(Vec2(0.25f, -1)); },
        [](Object& group) { group.Child(0).Get<Stroke>()->SetWidth(0.77f); },
    };
    std::string strokes = kOpenBlank + "tap LineCount\n";
    // Makes six groups. Lines_0 to Lines_3 are changed below, Lines_4 is the finished one left
    // alone, and Lines_5 is the newest, so that none of the others is still the unfinished group.
    for (size_t i = 0; i <= changes.size() + 1; ++i) strokes += i % 2 ? "stroke 300 800 500 700\n" : kStroke;
    Script(strokes);
    // This snapshot has to come before the changes: a record kept from it and used again would be
    // out of date for the changed groups.
    const SceneData before = Drawing();
    for (size_t i = 0; i < changes.size(); ++i) {
        Object& group = *World::Find(fmt::format("Lines_{}", i));
        // The tap on LineCount gives each group two trails; one of the changes moves the second.
        ASSERT_GT(group.ChildCount(), 1);
        changes[i](group);
    }
    SceneData after = Drawing();
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_TRUE(matches(after.mandalaLinesData.at(i), fmt::format("Lines_{}", i))) << i;
        EXPECT_NE(after.mandalaLinesData[i], before.mandalaLinesData[i]) << i;
    }
    // The group that nobody touched must keep its record, which a change to its neighbours could
    // otherwise spoil.
    EXPECT_EQ(after.mandalaLinesData.at(changes.size()), before.mandalaLinesData.at(changes.size()));

    // A change that no snapshot has seen yet, followed by undos.
    World::Find("Lines_0")->Child(0).Get<Stroke>()->AddPoint({2, 1, 0});
    // Five undos remove Lines_5 down to Lines_1, and two new strokes bring the count back to
    // three. The new Lines_1 has three points where the old one had two, so a record kept under
    // the old name or place would show.
    Script("tap Undo\ntap Undo\ntap Undo\ntap Undo\ntap Undo\nstroke 300 500 400 650 500 700\n" + kStroke);
    after = Drawing();
    ASSERT_EQ(after.mandalaLinesData.size(), 3u);
    EXPECT_TRUE(matches(after.mandalaLinesData[0], "Lines_0"));
    EXPECT_TRUE(matches(after.mandalaLinesData[1], "Lines_1"));
    EXPECT_NE(after.mandalaLinesData[1], before.mandalaLinesData[1]);
}

TEST_F(GameSceneTest, AReplayGivesTheSameStrokesWhateverModeIsOnAndEvenWhenTheSaveFails) {
    Script(kOpenBlank + "tap LineCount\ntap LineCount\n" + kStroke + "tap Mirror\n" + kStroke +
           "tap StickerTool\ntap Sticker 1");
    const SceneData before = Drawing();
    // Mirror mode and the sticker tool are on by now, though the first group was drawn with three
    // copies. The replay has to follow the records and not the current tools.
    Finish();
    EXPECT_EQ(Drawing(), before);

    Script("tap Undo");
    // The undo makes the drawing differ from the file that the first Finish saved, so the two can
    // be told apart after the failed save.
    const SceneData newer = Drawing();
    const auto olderThumbnail = Files::Read(ThumbnailPath());
    // A folder under the name that the save writes to first makes the write fail.
    Files::CreateFolder(JsonPath().parent_path() / ".saving.tmp");
    Finish();
    EXPECT_TRUE(TookProblem("Cannot write"));
    EXPECT_EQ(Drawing(), newer);
    // The failed save must leave both files as they were, so that the page and its thumbnail still
    // belong together, while the scene keeps the newer drawing.
    EXPECT_EQ(PageFile::OfSelectedPage().Load(), before);
    EXPECT_EQ(Files::Read(ThumbnailPath()), olderThumbnail);
}

TEST_F(GameSceneTest, StickersAloneAreSavedAnEmptyPageKeepsItsFileAndResetDeletesIt) {
    // The first save writes one sticker. Deleting it empties the page, and the second save then
    // leaves the file alone, so the sticker is still in it.
    Script(kOpenBlank + "tap StickerTool\ntap Sticker 1\n" + kSave + "tap DeleteSticker\n" + kSave);
    EXPECT_EQ(PageFile::OfSelectedPage().Load().value().stickerData.size(), 1u);
    Script("tap Reset");
    EXPECT_TRUE(FilesIn(JsonPath().parent_path()).empty());
}

TEST_F(GameSceneTest, ADamagedPageIsSetAsideAndTheSceneWorks) {
    Script(kOpenBlank + kStroke + "tap StickerTool\ntap Sticker 1\n" + kSave);
    const std::string good = *Files::Read(JsonPath());
    std::string stickers = R"("stickerData": [)";
    // The loop runs to kMaxStickers inclusive, one sticker more than the limit. Each entry ends in
    // a comma, and the last comma is then turned into the closing bracket.
    for (int i = 0; i <= StickerBoard::kMaxStickers; ++i) {
        stickers +=
            R"({"spriteName": "Star", "position": {"x": 0, "y": 0, "z": 0}, "scale": {"x": 1, "y": 1, "z": 1}},)";
    }
    stickers.back() = ']';
    std::vector<HostileFile> cases = HostileFiles(good);
    // The replacements look for the text exactly as the save writes it, tabs included. If that
    // form changed, a case would hold an undamaged page and fail the check for the report.
    for (const auto& [name, text] : std::initializer_list<std::pair<const char*, std::string>>{
             {"empty", ""},
             {"cut", good.substr(0, good.size() / 2)},
             {"deep nesting", std::string(200'000, '[')},
             {"unknown colour", ReplaceAll(good, "\"Rainbow\"", "\"Mauve\"")},
             {"colour path", ReplaceAll(good, "\"Rainbow\"", "\"../Gradient\"")},
             {"sticker path", ReplaceAll(good, "\"Star\"", "\"../../Star\"")},
             {"huge number", ReplaceAll(good, "\"widthMultiplier\": 0.4", "\"widthMultiplier\": 1e60")},
             {"wide", ReplaceAll(good, "\"widthMultiplier\": 0.4", "\"widthMultiplier\": 500")},
             {"text width", ReplaceAll(good, "\"widthMultiplier\": 0.4", "\"widthMultiplier\": \"wide\"")},
             {"far sticker",
              ReplaceAll(good, "\"position\": {\n\t\t\t\t\"x\": 0", "\"position\": {\n\t\t\t\t\"x\": 1e9")},
             {"giant sticker",
              ReplaceAll(good, "\"scale\": {\n\t\t\t\t\"x\": 0.5", "\"scale\": {\n\t\t\t\t\"x\": 1e6")},
             {"too many stickers", good.substr(0, good.find("\"stickerData\"")) + stickers + "}"},
             {"no trails", R"({"mandalaLinesData": [{"parentName": "Lines_0", "trailData": []}], "stickerData": []})"},
         }) {
        cases.push_back(HostileText(name, text));
    }
    for (const HostileFile& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        hostile.place(JsonPath());
        Script(kOpenBlank + kStroke);
        EXPECT_TRUE(TookProblem("is damaged"));
        // The one group is the new stroke: nothing of the damaged page was taken over, and the
        // scene still draws.
        EXPECT_EQ(The<Page>().GroupCount(), 1);
    }
    // Each damaged file must be kept under a name of its own; one that replaced an earlier one
    // would make the count too small.
    EXPECT_EQ(SetAsideIn(JsonPath().parent_path()), cases.size());
}

TEST_F(GameSceneTest, AThumbnailThatIsNoUsablePictureIsSetAside) {
    Script(kOpenBlank + kStroke + kSave);
    std::vector<HostileFile> cases = HostileFiles();
    cases.push_back(HostileText("no picture", "no picture"));
    cases.push_back(HostileText("claims 8192 x 8192", ClaimingPng({8192, 8192})));
    // A valid picture, but one pixel wider than the 512 that a thumbnail may have. The picture of
    // exactly 512 at the end must load.
    cases.push_back(HostileText("larger than a thumbnail", Bitmap({513, 4}).EncodePng()));
    for (const HostileFile& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        hostile.place(ThumbnailPath());
        EXPECT_FALSE(SaveScreenshot::GetInstance().Load("Category_Blank", "BlankPage 1"));
        EXPECT_TRUE(TookProblem("is damaged"));
    }
    EXPECT_EQ(SetAsideIn(ThumbnailPath().parent_path()), cases.size());
    WriteFile(ThumbnailPath(), Bitmap({512, 512}).EncodePng());
    EXPECT_EQ(SaveScreenshot::GetInstance().Load("Category_Blank", "BlankPage 1")->PixelSize(), Vec2(512, 512));
}

TEST_F(GameSceneTest, StickersAreDraggedPinchedWithinLimitsAndDeletedMostRecentlyTouchedFirst) {
    // The finger takes hold 20 pixels beside the sticker's middle and moves up 360 pixels. The
    // sticker goes up by the same 3 units and does not jump sideways to the finger.
    Script(kOpenBlank + "tap StickerTool\ntap Sticker 1\nstroke 560 960 560 1320\ntap Sticker 2");
    EXPECT_LT(glm::distance(Named("Star_1").Position(), Vec3{0, 3, 0}), 1e-4f);
    // From 100 to 200 pixels apart the fingers double the scale from 0.5 to 1. At 530 it would be
    // 2.65, but it must stop at 1.
    Script("down 0 540 1320\ndown 1 640 1320\nmove 1 740 1320\nmove 1 1070 1320\nup 1\nup 0");
    EXPECT_EQ(Named("Star_1").m_Scale, Vec3(1));
    EXPECT_EQ(The<Page>().GroupCount(), 0);
    // Heart was placed later, but the pinch touched Star last, so Star is the one that goes.
    Script("tap DeleteSticker");
    EXPECT_EQ(Drawing().stickerData.at(0).spriteName, "Heart");

    // Heart and 55 more make 56 requests, of which 50 stay.
    for (int i = 0; i < 55; ++i) Script("tap Sticker 1");
    EXPECT_EQ(Drawing().stickerData.size(), 50u);
}

TEST_F(GameSceneTest, TheSameStickerIsOnTopAfterAReopen) {
    Script(kOpenBlank + "tap StickerTool\ntap Sticker 1\nstroke 540 960 660 960\ntap Sticker 2\nwait 2.5");
    // Star lies at x = 660 and the newer Heart at 540, so 600 is covered by both and its pixel
    // tells which is on top.
    const Vec2 overlap{600, 960};
    // A press on the lower one, where it shows, leaves it below.
    Script("stroke 740 960\nwait 2.5");
    const Rgba top = PixelAt(Play().Shot(), overlap);
    Script(kSave);
    Start();
    Script(kOpenBlank + "wait 1");
    EXPECT_EQ(PixelAt(Play().Shot(), overlap), top);
    Script("tap StickerTool\ntap DeleteSticker\nwait 0.3");
    EXPECT_NE(PixelAt(Play().Shot(), overlap), top) << "the top one goes first";
}

TEST_F(GameSceneTest, ZoomModePansAndPinchesWithinBoundsAndDrawsNothing) {
    // The finger moves 480 pixels to the left, which would carry the camera 4 units to the right;
    // the bound holds it at 1.
    Script(kOpenBlank + "tap Zoom\nstroke 540 960 420 960 60 960");
    EXPECT_NEAR(Camera::Main().Owner().Position().x, 1, 1e-4);
    // The fingers go from 100 to 300 pixels apart and the view's size from 8 to 6. At 800 apart
    // the size stops at its lower bound of 2.
    Script("down 0 500 960\ndown 1 600 960\nmove 1 800 960");
    EXPECT_NEAR(Camera::Main().m_OrthographicSize, 6, 1e-4);
    Script("move 0 0 960\nup 1\nup 0");
    EXPECT_EQ(Camera::Main().m_OrthographicSize, 2);
    EXPECT_EQ(The<Page>().GroupCount(), 0);
    Script(kSave);
    // Saving by way of Back also ends the zoom and brings the normal view back.
    EXPECT_EQ(Camera::Main().m_OrthographicSize, 8);
}

TEST_F(GameSceneTest, ASecondFingerEndsTheStrokeAndAReleaseOverAFadedBarBringsTheBarsBack) {
    // The second finger ends the stroke after two points. The first finger is still down and moves
    // on to where Back is, but must add no third point.
    Script(kOpenBlank + "down 0 500 900\nmove 0 520 900\ndown 1 100 900\nup 1\nmove 0 90 1820\nwait 0.3");
    EXPECT_EQ(Player::ObstacleTo(Named("Back")), "hidden");
    Script("up 0");
    EXPECT_FALSE(Player::ObstacleTo(Named("Back")));
    EXPECT_EQ(Drawing().mandalaLinesData.at(0).trailData.at(0).positions.size(), 2u);
}

TEST_F(GameSceneTest, TheBarsComeBackWhicheverFingerLiftsLast) {
    Script(kOpenBlank);
    // The finger that drew lifts last in the first case and first in the second.
    for (const std::string lifts : {"up 1\nwait 0.3\nup 0", "up 0\nwait 0.3\nup 1"}) {
        SCOPED_TRACE(lifts);
        Script("down 0 500 900\nmove 0 560 900\ndown 1 300 700\nwait 0.3\n" + lifts + "\nwait 0.3");
        EXPECT_FALSE(Player::ObstacleTo(Named("Undo")));
        Script("tap Undo\nwait 0.3");
        EXPECT_EQ(The<Page>().GroupCount(), 0) << "the tap drew under the bar";
    }
}

TEST_F(GameSceneTest, TheGalleryAsksOnceGetsThePictureWithoutToolsAndNeverReplacesOne) {
    // Deny gives no picture and Allow gives the first. The two later taps on Save are not asked
    // about and give one each, three in all.
    Script(
        kOpenBlank + kStroke +
        "tap Save\nwait 0.5\ntap Deny\ntap Save\nwait 0.5\ntap Allow\nwait 4.5\ntap Save\ntap Save\nwait 9\ntap Undo");
    const auto files = FilesIn(GalleryFolder());
    ASSERT_EQ(files.size(), 3u);
    // Equal bytes show that no picture has caught the question, a message or another passing sight
    // of its own.
    EXPECT_TRUE(Files::Read(files[0]) == Files::Read(files[1]) && Files::Read(files[1]) == Files::Read(files[2]));
    const Bitmap picture = *Bitmap::Decode(*Files::Read(files[0]), Bitmap::kMaxSide);
    EXPECT_EQ(picture.Dimensions(), Size(1080, 1920));
    EXPECT_GT(BrightnessNear(picture, {700, 1200}), 250);
    EXPECT_EQ(BrightnessNear(picture, Player::ScreenPositionOf(Named("Back")), 40), 0);
}

TEST_F(GameSceneTest, AFailedOrForbiddenGallerySaveShowsNoSuccessAndLeavesTheChildFree) {
    // With a plain file in its place the gallery folder cannot be made, so the save fails although
    // it was allowed.
    WriteFile(GalleryFolder(), "a file where the folder should be");
    Script(kOpenBlank + "tap Save\nwait 0.5");
    EXPECT_FALSE(World::Find("Close")) << "the cross already says no";
    Script("tap Allow\nwait 1.2");
    EXPECT_TRUE(TookProblem("could not be saved") && TookProblem("Cannot make the folder"));
    EXPECT_FALSE(World::Find("ScreenshotPanel"));
    // The tap needs a free button, so it shows that nothing is left lying over the tools.
    Script("tap Undo");

    // The setting is there before Start, so the new run begins with the permission already refused
    // and has no question to ask, only a panel to close.
    UseSettings("device.photo_permission = 'denied'");
    Start();
    Script(kOpenBlank + "tap Save\nwait 0.5");
    EXPECT_FALSE(World::Find("Allow"));
    Script("tap Close\ntap Undo");
}

TEST_F(GameSceneTest, LinesInTheAirHangInSpaceEndWhenUndoneAndAreSavedButNotRestored) {
    const std::string open = "page AR -\nopen AR_GameScene\ntap Close\nwait 0.3\n";
    Script(open + "stroke 400 960 540 960\norbit 60 0\nwait 0.6");
    EXPECT_NEAR(Drawing().mandalaLinesData.at(0).trailData.at(0).positions.back().z, 0.3, 1e-5);
    // The stroke ended in the middle of the screen. Once the view has gone round it, a line that
    // hangs in space is no longer seen there; one fixed to the screen would be.
    EXPECT_LT(BrightnessNear(Play().Shot(), {540, 960}), 120);

    Script("down 0 500 900");
    // Called directly while the finger is still down. The move that follows must neither add to
    // the undone line nor begin another.
    The<GameSceneHandler>().UndoTrail();
    Script("move 0 600 900\nup 0\n" + kSave + open);
    EXPECT_TRUE(Drawing().IsEmpty());
    // The file holds the first line only, while the reopened scene shows none: saved, but not
    // restored.
    EXPECT_EQ(PageFile::OfSelectedPage().Load().value().mandalaLinesData.size(), 1u);
}

TEST_F(GameSceneTest, AGradientWithoutATemplateDrawsWithThePlainOne) {
    Script(kOpenBlank);
    // No button offers this name, so the handler is called directly. It has to report the missing
    // template and still leave a brush that draws.
    The<GameSceneHandler>().SelectColor("GradientUnheardOf");
    Script(kStroke);
    EXPECT_TRUE(TookProblem("GradientUnheardOf"));
    EXPECT_GT(BrightnessNear(Play().Shot(), {700, 1200}), 250);
}

}  // namespace
}  // namespace Quorlin

/*
 * Traces pictures with scripted strokes, colours and stickers and checks what is kept when the
 * scene closes and opens again. The helpers read the trails and stickers from the live scene, so
 * the tracing scene must be open when they are called. The last test turns saved work into damaged
 * files and expects each to be reported and set aside.
 */
#include "engine/core/text.h"
#include "minigames/tracing/game_scene_controller.h"
#include "support/app_test_fixture.h"
#include "support/hostile_files.h"

namespace Quorlin {
namespace {

const std::string kOpen = "open Scene3_GameScene\nwait 0.5\n";
const std::string kTrace = "stroke 300 1200 400 1300 500 1250\n";
const std::string kLeft = "until CategorySelectionScreen\n";

class TracingTest : public AppTest {
protected:
    static std::vector<TrailData> Trails() { return The<DrawTrail>().Records(); }
    static int Stickers() { return The<GameSceneController>().m_StickerHolder->ChildCount(); }
};

TEST_F(TracingTest, WhatWasTracedIsFoundAgainHoweverTheChildLeaves) {
    Script(
        "open CategorySelectionScreen\ntap Tracing\nuntil Scene3_GameScene\ntap Color_3\ntap StickerTool\ntap Sticker "
        "2\n");
    const std::vector<std::string> waysOut{"tap Back\n", "back\n", "tap Zoom\ntap Back\n",
                                           "tap Save\ntap Allow\ntap Save\nwait 0.5\nback\n",
                                           "tap Finish\nwait 1\n" + kTrace};
    size_t traced = 0;
    for (const std::string& wayOut : waysOut) {
        // The last way out draws another trail after Finish and so adds two. Trails build up over
        // the rounds: 1, 2, 3, 4, then 6.
        traced += Contains(wayOut, "stroke") ? 2 : 1;
        Script(kTrace + wayOut + kLeft + kOpen);
        EXPECT_EQ(Trails().size(), traced) << wayOut;
        EXPECT_EQ(Stickers(), 1);
    }
    EXPECT_EQ(Trails().front().prefabName, "Color_3");
    EXPECT_GT(BrightnessNear(Play().Shot(), {400, 1300}), 250);

    Script("tap Reset\nwait 1");
    EXPECT_TRUE(Trails().empty());
    EXPECT_FALSE(Files::Exists(TrailsData::FilePath()));
}

TEST_F(TracingTest, ThePenStartsOnlyOnThePictureAndStopsOnceItHasLeftIt) {
    // The first stroke begins off the picture and makes no trail. The second leaves the picture at
    // y 1650, and its return to 1000 adds nothing, so it ends with two points.
    Script(kOpen + "stroke 540 1650 540 1200\nstroke 540 1200 540 1650 540 1000");
    ASSERT_EQ(Trails().size(), 1u);
    EXPECT_EQ(Trails()[0].positions.size(), 2u);
}

TEST_F(TracingTest, SixStickersFitAndTheTrashTakesTheNewest) {
    Script(kOpen + "tap StickerTool");
    for (int i = 1; i <= 7; ++i) Script(fmt::format("tap Sticker {}\n{}", i, i >= 6 ? "tap Close" : ""));
    EXPECT_EQ(Stickers(), 6);
    // The seventh sticker was not added, so the trash takes Cloud_6 and leaves Moon_5, the one
    // before it.
    Script("tap DeleteSticker");
    EXPECT_TRUE(World::Find("Moon_5"));
    EXPECT_FALSE(World::Find("Cloud_6"));
}

TEST_F(TracingTest, TheGalleryPictureHasTheFrameButNotThePatternAndAnUnknownTrailIsDamage) {
    Script(kOpen + kTrace + "tap Save\ntap Allow\ntap Save\nwait 3\ntap Back\n" + kLeft);
    const Bitmap picture = *Bitmap::Decode(*Files::Read(FilesIn(GalleryFolder()).at(0)), Bitmap::kMaxSide);
    EXPECT_GT(BrightnessNear(picture, {45, 960}), 250);
    EXPECT_EQ(BrightnessNear(picture, {540, 800}, 150), 0);

    const std::string good = *Files::Read(TrailsData::FilePath());
    std::vector<HostileFile> cases = HostileFiles(good);
    cases.push_back(HostileText("unknown trail", ReplaceAll(good, "Color_19", "Color_99")));
    // The inserted text hands the old number on to another key, as in
    // "widthMultiplier":500,"x":old. The file stays valid JSON, so it is the value that must be
    // rejected.
    cases.push_back(HostileText("wide", ReplaceAll(good, R"("widthMultiplier":)", R"("widthMultiplier":500,"x":)")));
    cases.push_back(HostileText("far", ReplaceAll(good, R"("positions":[{"x":)", R"("positions":[{"x":1e9,"w":)")));
    cases.push_back(HostileText("deep nesting", std::string(200'000, '[')));
    for (const HostileFile& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        hostile.place(TrailsData::FilePath());
        Script(kOpen);
        EXPECT_TRUE(TookProblem("is damaged"));
        EXPECT_TRUE(Trails().empty());
    }
    // Each case must leave a file of its own, so a later one may not replace an earlier one.
    EXPECT_EQ(SetAsideIn(TrailsData::FilePath().parent_path()), cases.size());
}

}  // namespace
}  // namespace Quorlin

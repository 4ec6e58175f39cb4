/*
 * Draws in the pattern scenes and reads the saved pictures back from the gallery. One test runs
 * for each scene in the table at the end: it goes in through the chooser, draws, saves, checks the
 * picture and leaves. The other draws a straight stroke in two line scenes and sorts the lit
 * pixels into stroke and stray ones.
 */
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

struct Visit {
    std::string scene;
    std::string wayIn;  ///< From the chooser.
    // Runs after the tap on Back, so it holds the answer to the question about leaving where the
    // scene asks one.
    std::string wayOut;
};

void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.scene; }

class PatternJourney : public AppTest, public testing::WithParamInterface<Visit> {};

TEST_P(PatternJourney, IsPlayedSavedToTheGalleryAndLeft) {
    const Visit& visit = GetParam();
    Script("open Homescreen\ntap Play\nuntil CategorySelectionScreen\n" + visit.wayIn + "\nuntil " + visit.scene);
    const Bitmap untouched = Play().Shot();
    Script("stroke 775 1064 770 1110 755 1160 730 1200 700 1240\nwait 0.5");
    EXPECT_GT(Difference(untouched, Play().Shot()), 200);

    // Looked up before the tap, as this spot is examined in the picture once the app has moved on.
    const Vec2 save = Player::ScreenPositionOf(Named("Save"));
    Script("tap Save\nwait 0.6\ntap Allow\nwait 5");
    const auto pictures = FilesIn(GalleryFolder());
    ASSERT_EQ(pictures.size(), 1u);
    const Bitmap picture = *Bitmap::Decode(*Files::Read(pictures[0]), Bitmap::kMaxSide);
    EXPECT_GT(BrightnessNear(picture, {700, 1130}, 140), 200);
    EXPECT_EQ(BrightnessNear(picture, {95, 1790}, 40), 0) << "the back button is in the picture";
    EXPECT_EQ(BrightnessNear(picture, save, 30), 0) << "the press on Save drew";
    Script("tap Back\n" + visit.wayOut);
}

TEST_F(AppTest, AFreeLinePictureHoldsOnlyTheStroke) {
    for (const std::string scene : {"Linescene", "WiggelLine"}) {
        SCOPED_TRACE(scene);
        // Both scenes save into one folder, so the first picture has to go for the count of one
        // below to hold again.
        for (const Path& picture : FilesIn(GalleryFolder())) Files::Remove(picture);
        Play().Open(scene);
        // The swatch and both arrows are pressed before the stroke, so a press that drew would
        // leave stray pixels in the picture.
        Script("tap _3BFF02\ntap ArrowRight\nwait 0.6\ntap ArrowLeft\nwait 0.6\nstroke 300 1100 550 1100 800 1100");
        // The permission is asked for once.
        Script(scene == "Linescene" ? "tap Save\nwait 0.6\ntap Allow\nwait 5" : "tap Save\nwait 5");
        const auto pictures = FilesIn(GalleryFolder());
        ASSERT_EQ(pictures.size(), 1u);
        const Bitmap picture = *Bitmap::Decode(*Files::Read(pictures[0]), Bitmap::kMaxSide);
        int stray = 0, stroke = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Rgba pixel = picture.At(x, y);
                if (std::max({pixel.r, pixel.g, pixel.b}) < 60) continue;
                // The stroke's y counts from the bottom and bitmap rows from the top: in a picture
                // 1920 high, row 820 gives 1920 - 820 - 1100 = 0, the middle of the stroke. The
                // margin of 40 around it leaves room for the width of the line.
                const bool onStroke = std::abs(picture.Height() - y - 1100) < 40 && x > 260 && x < 840;
                (onStroke ? stroke : stray) += 1;
            }
        }
        EXPECT_GT(stroke, 1000);
        EXPECT_EQ(stray, 0) << "a press on a control drew";
    }
}

const std::string kYes = "wait 0.6\ntap Yes\n";
const std::string kToChooser = kYes + "until CategorySelectionScreen";

INSTANTIATE_TEST_SUITE_P(
    Each, PatternJourney,
    testing::Values(Visit{"Vozizovi", "tap Vozizovi\nuntil VozizoviSelectionScreen\nwait 1\ntap VozizoviPage 1",
                          kYes + "until VozizoviSelectionScreen"},
                    Visit{"Spirograph", "tap Spirograph\nuntil SpiralSelectionScreen\nwait 1\ntap SpirographPage 1",
                          "until SpiralSelectionScreen"},
                    Visit{"Trail", "tap Trail", kToChooser}, Visit{"GridMultiDraw", "tap GridMultiDraw", kToChooser},
                    Visit{"Linescene", "tap Linescene", kToChooser},
                    Visit{"WiggelLine", "tap WiggelLine", kToChooser}));

}  // namespace
}  // namespace Quorlin

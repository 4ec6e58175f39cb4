/*
 * Opens five screens through scripts, draws one stroke on each, quits, and checks that the files
 * which hold the drawing are in the data folder. The table pairs the commands that open a screen
 * with the files expected from it.
 */
#include "drawing/page.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using QuitTest = AppTest;

TEST_F(QuitTest, EveryScreenThatSavesOnBackSavesWhatWasDrawnWhenTheAppQuits) {
    struct Case {
        std::string open;
        std::vector<std::string> files;
    };
    const std::string kChooser = "open CategorySelectionScreen\nwait 0.5\n";
    const Case cases[] = {
        {"page Blank - BlankPage 1\nopen GameScene\n",
         {"Category_Blank/BlankPage 1.json", "Category_Blank/BlankPage 1.png"}},
        {"page MagicalColoring SpiralMandala SpiralPage 1\nopen GameScene\n",
         {"Category_SpinMandala/SpiralPage 1.json", "Category_SpinMandala/SpiralPage 1.png"}},
        {kChooser + "tap DrawAndDrive\nuntil DrawAndDriveSelectionScreen\nwait 0.5\ntap Car 1\nuntil CarDesign\n",
         {"Car 1LineData.txt", "Category_Car/Car 1.png"}},
        {kChooser + "tap Vozizovi\nuntil VozizoviSelectionScreen\nwait 0.5\ntap VozizoviPage 1\nuntil Vozizovi\n",
         {"VozizoviPage 1VozizoviData.txt", "Category_Vozizovi/VozizoviPage 1.png"}},
        {kChooser + "tap Tracing\nuntil Scene3_GameScene\n", {"Tracing.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        Start();
        // The script does not tap Back, so the files have to come from quitting.
        Script(c.open + "wait 1\nstroke 400 900 480 1040 560 1000 640 1120 700 950\nwait 0.5\nquit\n");
        for (const std::string& file : c.files) {
            const auto bytes = Files::Read(DataFolder() / file);
            EXPECT_TRUE(bytes && bytes->size() > 100) << file;
        }
    }

    // Reopened, the page is as it was left.
    Start();
    // Only the blank page is opened again. Its one stroke makes one group: a lost drawing would
    // give 0, one loaded twice 2.
    Script(cases[0].open + "wait 1");
    EXPECT_EQ(The<Page>().GroupCount(), 1);
}

}  // namespace
}  // namespace Quorlin

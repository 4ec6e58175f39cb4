#include "common/theme.h"
#include "engine/media/video_player.h"
#include "engine/render/renderer.h"
#include "frame/app_data.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using VideoTest = AppTest;
using enum VideoDecoder::Frame;

TEST_F(VideoTest, AWholeClipEndsAndACutOneIsDamaged) {
    Start();
    const std::string clip = *Files::Read(Catalogue::Get().Find("Video/Intro")->file);
    EXPECT_FALSE(VideoDecoder::Open(""));
    EXPECT_FALSE(VideoDecoder::Open(clip.substr(0, 100)));
    for (const auto& [length, expected] : {std::pair{clip.size(), End}, {clip.size() / 2, Damaged}}) {
        const auto decoder = VideoDecoder::Open(clip.substr(0, length));
        ASSERT_TRUE(decoder);
        auto frame = New;
        while (frame == New || frame == Repeated) frame = decoder->Advance();
        EXPECT_EQ(frame, expected);
    }
}

// The window shows the ground before the engine starts; from there to the logo nothing may blink black.
TEST_F(VideoTest, TheIntroRevealsItselfOnTheGroundTheWindowShowed) {
    const Rgba ground = theme::kIntroGround.ToRgba();
    const auto near = [](int value, int target, float share) { return std::abs(value - target) <= 5 + target * share; };
    Player& player = Start(AppData::Intro);
    for (int frame = 0; frame < 40; ++frame) {
        player.Frame();
        const Bitmap shot = Renderer::CaptureScreen(Renderer::Get().ScreenSize());
        // The corners and the clip's middle, which the letters reach only later.
        for (const Size at :
             {Size{2, 2}, Size{shot.Dimensions().x - 3, shot.Dimensions().y / 2}, shot.Dimensions() / 2}) {
            const Rgba pixel = shot.At(at.x, at.y);
            // The reveal may dim the ground a little, as it fades its cover out.
            const float dimming = frame == 0 ? 0 : 0.3f;
            EXPECT_TRUE(near(pixel.b, ground.b, dimming) && near(pixel.r, ground.r, dimming) && pixel.b > pixel.r)
                << "frame " << frame << " at " << at.x << "," << at.y << ": " << int(pixel.r) << " " << int(pixel.g)
                << " " << int(pixel.b);
        }
    }
}

TEST_F(VideoTest, AnIntroThatCannotBeDecodedLeadsHome) {
    Start(AppData::Intro).Frame();
    The<VideoPlayer>().m_Clip = "Sounds/Click";
    The<VideoPlayer>().Play();
    Play().Until(AppData::Homescreen);
    EXPECT_TRUE(TookProblem("cannot be decoded"));
}

}  // namespace
}  // namespace Quorlin

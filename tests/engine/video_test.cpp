#include "engine/media/video_player.h"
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

TEST_F(VideoTest, AnIntroThatCannotBeDecodedLeadsHome) {
    Start(AppData::Intro).Frame();
    The<VideoPlayer>().m_Clip = "Sounds/Click";
    The<VideoPlayer>().Play();
    Play().Until(AppData::Homescreen);
    EXPECT_TRUE(TookProblem("cannot be decoded"));
}

}  // namespace
}  // namespace Quorlin

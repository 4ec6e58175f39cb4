/*
 * Builds the intro's objects and ties them to their controller: a video that fills the canvas, and
 * a skip button kept inside the safe area. The button leads to the same ShowHomescreen as the
 * video's end.
 */
#include "engine/media/video_player.h"
#include "frame/kit/screens.h"
#include "frame/ui/safe_area.h"
#include "shell/intro/intro_video_manager.h"
#include "shell/scenes.h"

namespace Quorlin {

void BuildIntroScene(Scene& scene) {
    kit::AddMainCamera(scene, 8).m_Background = theme::kIntroGround;
    Object& canvas = Canvas::Create("Canvas");
    auto& intro = scene.Add("Controller").Add<IntroVideoManager>();
    intro.m_IntroVideo = canvas.AddChild("Video", Anchors::Fill()).Add<VideoPlayer>("Video/Intro");

    Object& safeArea = canvas.AddChild("SafeArea", Anchors::Fill());
    safeArea.Add<ScreenSafeArea>();
    Button& skip = kit::AddRoundButton(safeArea, "Skip", kit::ButtonAt(Anchor::kBottomRight, {-140, 140}, 150), "Skip",
                                       theme::kCyan);
    skip.m_OnClick.Subscribe(intro, &IntroVideoManager::ShowHomescreen);
    // Awake hides this button and starts the video, so both handles must be set before it runs.
    intro.m_SkipButton = skip.Owner();
}

}  // namespace Quorlin

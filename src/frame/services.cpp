/*
 * Builds the widgets in code and wires them into the components that run them. Each helper creates
 * its object, adds the component and, for the overlay and the question, fills the handles that the
 * component declares. Those handles must be set before the components start, because `Start`
 * already uses some of them.
 */
#include "frame/services.h"

#include "common/widgets.h"
#include "engine/tween/tween.h"
#include "frame/audio_handler.h"
#include "frame/popups.h"
#include "frame/scene_transition_manager.h"

namespace Quorlin {
namespace {

void AddLoadingCircles(Object& panel) {
    constexpr int kCircles = 8;
    constexpr float kRadius = 130, kTurnSeconds = 1.6f;
    Object& wheel = panel.AddChild("Circles", Anchors::At(Anchor::kCenter, {0, 120}, {0, 0}));
    for (int i = 0; i < kCircles; ++i) {
        // The share sets hue, place and size together. Circle 2 of 8 has a share of 0.25: a
        // quarter of the way through the hues, at 90 degrees, 59 across. Sizes fall from 68 to
        // 36.5, which gives the wheel a head and a tail.
        const float share = static_cast<float>(i) / kCircles;
        ShapeStyle style = kit::NeonStyle(Color::Hue(share), ShapeStyle::kRound);
        style.fill = Mix(style.edge, kWhite, 0.7f);
        style.edgeWidth *= 2;
        wheel.AddChild("Circle", Anchors::At(Anchor::kCenter, Direction(360 * share) * kRadius, Vec2(68 - 36 * share)))
            .Add<Panel>(style);
    }
    tween::Progress(wheel, kTurnSeconds,
                    [&wheel](float t) {
                        // One run is a whole turn, so the end matches the start and the repeat
                        // does not jump. The linear ease keeps the speed even across that seam.
                        wheel.m_Rotation = Euler({0, 0, -360 * t});
                    })
        .SetEase(Ease::Linear)
        .Repeat();
}

void AddTransition() {
    Object& canvas = Canvas::Create("SceneTransition", Canvas::kTransition);
    auto& manager = canvas.Add<SceneTransitionManager>();
    Object& overlay = canvas.AddChild("UpperPanel", Anchors::Fill());
    manager.m_UpperPanel = overlay;
    manager.m_UpperImage = overlay.Add<Panel>(ShapeStyle{.fill = kWhite});
    // The first scene starts covered by the ground that the window already shows, so the start never blinks black.
    manager.m_UpperImage->m_Color = theme::kIntroGround;
    manager.m_NativeAd = overlay.AddChild("NativeAd", Anchors::Bottom(300));

    Object& loading = overlay.AddChild("CirclesPanel", Anchors::Fill());
    // Hidden until `ShowLoadingScreen` turns it on, once the overlay has faded to black.
    loading.SetActive(false);
    manager.m_CirclesPanel = loading;
    AddLoadingCircles(loading);
    // Aligned left, so that the word stays put while its dots come and go.
    manager.m_LoadingText = kit::AddLabel(loading, "LoadingText", Anchors::At(Anchor::kCenter, {110, -150}, {440, 90}),
                                          "Loading", 60, TextAlign::Left);
    manager.m_ProgressTileRawImage = kit::AddImage(
        loading, "ProgressTile", Anchors::At(Anchor::kCenter, {0, -250}, {480, 24}), LoadSprite("ProgressTile"));
}

void AddExitQuestion() {
    Object& canvas = Canvas::Create("Popups", Canvas::kPopup);
    auto& popups = canvas.Add<Popups>();
    const kit::Dialog dialog = kit::AddDialog(canvas, "ExitPopup", {720, 700});
    // The same scale that `Close` leaves behind, so the first question also grows from nothing.
    dialog.card.m_Scale = Vec3(0);
    popups.m_ExitPopup = dialog.card;
    popups.m_PopupText = dialog.AddMessage("Door", "Do you want to leave?");
    // Neither this panel nor the next gets any content here. `Popups` hides both at its start, and
    // the message and buttons belong to the dialog itself.
    popups.m_AppExitPopup = dialog.card.AddChild("AppExitPopup", Anchors::Fill());
    popups.m_GameExitPopup = dialog.card.AddChild("GameExitPopup", Anchors::Fill());
    dialog.AddYes().m_OnClick.Subscribe(popups, [&popups] { popups.ShouldExit(true); });
    dialog.AddNo().m_OnClick.Subscribe(popups, [&popups] { popups.ShouldExit(false); });
}

void AddMusic(Scene& scene) {
    Object& object = scene.Add("AudioHandler");
    object.Add<AudioHandler>();
    auto& music = object.Add<AudioSource>("Sounds/Music");
    music.m_Loop = true;
    // Nothing here starts the music by a call; it relies on this flag.
    music.m_PlayOnEnable = true;
}

}  // namespace

void AddFrameServices(Scene& scene) {
    // This and the exit question create canvases of their own; only the music is added through
    // `scene`.
    AddTransition();
    AddExitQuestion();
    AddMusic(scene);
}

}  // namespace Quorlin

/*
 * Registers the app's screens and creates the services that sit beside them. `RegisterShellScenes`
 * ties screen names to their builders and leaves the page screens to `RegisterPageScenes`.
 * `AddShellServices` makes the rating prompt on a popup canvas of its own, and puts the Firebase
 * manager in the given scene.
 */
#include "shell/scenes.h"

#include "common/widgets.h"
#include "frame/app_data.h"
#include "shell/firebase_manager.h"
#include "shell/pages/scenes.h"
#include "shell/rate_us_popup.h"

namespace Quorlin {
namespace {

void AddRatePrompt() {
    Object& canvas = Canvas::Create("RateUsPopup", Canvas::kPopup);
    auto& prompt = canvas.Add<RateUsPopup>();
    const kit::Dialog dialog = kit::AddDialog(canvas, "RatePopup", {740, 820}, theme::kYellow);
    // `RateUsPopup` needs its card and its message label, so both are filled in as soon as they
    // exist.
    prompt.m_RatePopup = dialog.card;
    kit::AddImage(dialog.card, "Picture", Anchors::At(Anchor::kTop, {0, -170}, {270, 270}),
                  LoadSprite("Stickers/Star"));
    prompt.m_PopupText = kit::AddLabel(dialog.card, "Message", Anchors::Top(100, 310, 40), "", 60);
    kit::AddTextButton(dialog.card, "RateNow", Anchors::Bottom(136, 226, 90), "Rate Quorlin", theme::kGreen,
                       "StarFilled")
        .m_OnClick.Subscribe(prompt, &RateUsPopup::RateNow);
    kit::AddTextButton(dialog.card, "Feedback", Anchors::Bottom(136, 60, 90), "Send feedback", theme::kCyan, "Mail")
        .m_OnClick.Subscribe(prompt, [&prompt] { prompt.feedback(true); });
    // Closing goes through `HideRatePopup`, so the banner returns but nothing is saved, and a
    // later request asks again.
    dialog.AddClose().m_OnClick.Subscribe(prompt, &RateUsPopup::HideRatePopup);
}

}  // namespace

void RegisterShellScenes() {
    Scenes::Register(AppData::Intro, BuildIntroScene);
    Scenes::Register(AppData::Homescreen, BuildHomeScene);
    Scenes::Register(AppData::CategorySelectionScreen, BuildChooserScene);
    Scenes::Register(AppData::SettingsScreen, BuildSettingsScene);
    RegisterPageScenes();
}

void AddShellServices(Scene& scene) {
    AddRatePrompt();
    scene.Add("FireBaseManager").Add<FireBaseManager>();
}

}  // namespace Quorlin

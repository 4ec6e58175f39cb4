/*
 * Builds the home screen: scenery at the back, then the logo, a ring of stickers around the play
 * button, the corner buttons and the more-apps panel. The parental question is handed to the home
 * component as a template with its own builder. Constant motion goes through Swing, whose callers
 * turn one sine value into transparency, height, tilt or glow.
 */
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "frame/ui/safe_area.h"
#include "plugin/crosspromo/more_apps_panel.h"
#include "shell/home/load_selection.h"
#include "shell/menu_layout.h"
#include "shell/parental_popup.h"
#include "shell/scenes.h"

namespace Quorlin {
namespace {

/// Calls `apply` with a value that swings between -1 and 1 for as long as `object` lives. Every swing of home is
/// slow enough to look the same when shown in one of two ambient frames, and all of them change in the same frames,
/// so that the frames between are not drawn at all.
void Swing(Object& object, float period, float phase, std::function<void(float)> apply) {
    // One run of the tween is one full turn of the sine, so the value at the end equals the one at
    // the start and the repeat shows no jump. An ease other than linear would distort the wave.
    tween::Progress(object, period,
                    [phase, apply = std::move(apply)](float t) { apply(std::sin(2 * kPi * t + phase)); })
        .SetEase(Ease::Linear)
        .Repeat()
        .Ambient(2);
}

void AddStars(Object& parent) {
    constexpr int kColumns = 5, kRows = 8;
    Dice dice(7);
    Object& stars = parent.AddChild("Stars", Anchors::Fill(20, 300, 20, 20));
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Each star gets a cell of a 5 by 8 grid and a random place within its middle 80 percent,
        // which spreads them without a visible pattern. Star 7 falls in column 2, row 1; an offset
        // of 0.5 each way puts it at 0.5 and 0.1875 of the area.
        const Vec2 cell = Vec2(i % kColumns, i / kColumns) + Vec2{dice.Range(0.1f, 0.9f), dice.Range(0.1f, 0.9f)};
        const Anchors rect = Anchors::At(cell / Vec2(kColumns, kRows), {0, 0}, Vec2(i % 3 == 0 ? 48 : 28));
        Image& star =
            kit::AddImage(stars, "Star", rect, LoadSprite("Particles/Sparkle"), Mix(theme::EdgeColor(i), kWhite, 0.6f));
        // The index serves as phase so that neighbours do not twinkle together. Alpha moves
        // between 0.1 and 0.8, so a star dims without going out.
        Swing(star.Owner(), dice.Range(2.5f, 5.0f), static_cast<float>(i),
              [&star](float swing) { star.m_Color.a = 0.45f + 0.35f * swing; });
    }
}

/// A ring of stickers that rock and bob around the middle of `parent`.
void AddFriends(Object& parent) {
    constexpr std::array kFriends{"Butterfly", "Rocket", "Octopus", "Ladybird",
                                  "Flower",    "Whale",  "Unicorn", "Rainbow"};
    // Low enough for the banner above and the more-apps panel below to leave them whole.
    constexpr float kSize = 214, kBob = 10, kRockDegrees = 5;
    // The 110 is just over half a sticker's width of 107, which keeps the ring within the sides. A
    // safe area 1080 wide gives a horizontal radius of 430; from 1260 on it stays at 520.
    const Vec2 radius{std::min(Screen::SafeArea().Width() / 2 - 110, 520.0f), 345};
    for (size_t i = 0; i < kFriends.size(); ++i) {
        const auto turn = static_cast<float>(i);
        // Eight stickers stand 45 degrees apart, and the start at 67.5 keeps them off the vertical
        // and horizontal axes. The unequal radii make the ring an ellipse.
        const Vec2 home = Direction(67.5f - 360 * turn / kFriends.size()) * radius;
        const Anchors rect = Anchors::At(Anchor::kCenter, home, Vec2(kSize));
        Object& sticker =
            kit::AddImage(parent, kFriends[i], rect, LoadSprite(std::string("Stickers/") + kFriends[i])).Owner();
        // Periods from 3 to 4.75 and shifted phases keep the stickers from moving as one. `home`
        // is captured by value because it is local to the loop, and the height is set from it
        // afresh each time, so the bobbing cannot drift.
        Swing(sticker, 3 + turn / 4, 2 * turn, [&sticker, home](float swing) {
            sticker.m_Rect.position.y = home.y + kBob * swing;
            sticker.m_Rotation = Euler({0, 0, kRockDegrees * swing});
        });
    }
}

Button& AddPlayButton(Object& parent) {
    constexpr float kSize = 370, kBreath = 10;
    Button& play =
        kit::AddRoundButton(parent, "Play", kit::ButtonAt(Anchor::kCenter, {0, 0}, kSize), "Play", theme::kLime);
    Object& button = play.Owner();
    ShapeStyle& style = button.Get<Panel>()->m_Style;
    style.fill = Color::Hex(0x1fc94a);
    style.bottomTint = Color::Hex(0x407090);
    style.edgeWidth = 14;
    // The glow swings between 40 and 80.
    Swing(button, 2, 0, [&style](float swing) { style.glow = 60 + 2 * kBreath * swing; });
    return play;
}

void BuildParentalQuestion(Object& root) {
    constexpr float kKeySize = 160, kKeyPitch = 196;
    root.Add<Canvas>(Canvas::kPopup - 1);
    auto& question = root.Add<ParentalPopup>();
    question.wrongSoundSrc = root.AddChild("WrongSound").Add<AudioSource>("Sounds/Wrong");
    question.wrongSoundSrc->m_PlayOnEnable = true;

    const kit::Dialog dialog = kit::AddDialog(root, "Question", {740, 1240});
    kit::AddIcon(dialog.card, Anchors::At(Anchor::kTop, {0, -110}, {110, 110}), "Lock", theme::kYellow);
    kit::AddLabel(dialog.card, "Title", Anchors::Top(70, 176, 40), "For grown-ups", 44);
    question.m_text = kit::AddLabel(dialog.card, "Sum", Anchors::Top(110, 262, 40), "", 68);
    for (int key = 0; key < 10; ++key) {
        // Keys 0 to 8 carry the digits 1 to 9, and key 9 carries 0.
        const int digit = (key + 1) % 10;
        // Columns run from -1 to 1 and rows from 3 at the top down to 0. Digit 5 is key 4, so
        // column 0 and row 2, which gives (0, 542). Key 9 would fall in the left column, hence the
        // special case that centres 0 at (0, 150).
        const Vec2 place = Vec2(digit == 0 ? 0 : key % 3 - 1, 3 - key / 3) * kKeyPitch + Vec2{0, 150};
        const std::string name = std::to_string(digit);
        Button& button =
            kit::AddRoundButton(dialog.card, name, kit::ButtonAt(Anchor::kBottom, place, kKeySize), "", theme::kCyan);
        kit::AddLabel(button.Owner(), "Text", Anchors::Fill(), name, 76);
        // `digit` is copied into the handler, since the loop variable is gone when a key is
        // pressed.
        button.m_OnClick.Subscribe(question, [&question, digit] { question.setInt(digit); });
    }
    dialog.AddClose().m_OnClick.Subscribe(question, &ParentalPopup::Destruction);
}

}  // namespace

void BuildHomeScene(Scene& scene) {
    constexpr Vec2 kCornerButton{122, -112};
    const menu::Page page(scene);
    auto& home = page.controller.Add<LoadSelection>();
    home.m_ParentalLock = Template("ParentalLock", Anchors::Fill(), BuildParentalQuestion);

    // The more-apps panel takes the band along the bottom edge, so nothing but scenery goes there.
    Object& scenery = page.canvas.AddChild("Scenery", Anchors::Fill());
    // Takes the safe area's place among the canvas's children, so that the scenery lies behind the
    // controls.
    scenery.SetSiblingIndex(page.safeArea.SiblingIndex());
    AddStars(scenery);
    kit::AddImage(scenery, "Waves", Anchors::At(Anchor::kBottom, {0, 165}, {Screen::kMaxWidth, 330}),
                  LoadSprite("HomeWaves"));

    Object& panel = page.AddRisingPanel();
    home.panel = panel;
    kit::AddImage(panel, "Logo", Anchors::Top(400, 150, 20), LoadSprite("Logo"));
    // An empty object of no size, 970 below the top: the stickers and the play button are both
    // placed from its centre, so they move together when it is moved.
    Object& stage = panel.AddChild("Stage", Anchors::At(Anchor::kTop, {0, -970}, {0, 0}));
    AddFriends(stage);
    AddPlayButton(stage).m_OnClick.Subscribe(home,
                                             [&home] { home.OpenSelectionScene(AppData::CategorySelectionScreen); });

    // The factor mirrors the corner offset for the right side: (122, -112) becomes (-122, -112).
    kit::AddRoundButton(panel, "Settings", kit::ButtonAt(Anchor::kTopRight, kCornerButton * Vec2{-1, 1}), "Settings",
                        theme::kCyan)
        .m_OnClick.Subscribe(home, &LoadSelection::OpenSettings);
    Button& rate =
        kit::AddRoundButton(panel, "Rate", kit::ButtonAt(Anchor::kTopLeft, kCornerButton), "Star", theme::kYellow);
    rate.m_OnClick.Subscribe(home, &LoadSelection::OpenRateUs);
    home.Rate_Us_Button = rate.Owner();
    home.moreAppsPanel = AddMoreAppsPanel(page.safeArea);
}

}  // namespace Quorlin

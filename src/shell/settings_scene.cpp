/*
 * Builds the settings screen and wires it to its handler. The handler is created first, because
 * each later step either stores a widget in it or subscribes one of its methods to a button. Rows
 * go into one vertical column, and two of them are watched by a component that shows or hides them
 * as consent and ads change. The star panel is built last and handed to the handler, which closes
 * it when it starts.
 */
#include "ads/ads_handler.h"
#include "ads/privacy_button.h"
#include "platform/ads/consent.h"
#include "shell/menu_layout.h"
#include "shell/scenes.h"
#include "shell/setting_screen_handler.h"

namespace Quorlin {
namespace {

/// Shows a row only while what it offers is there: a rewarded ad only while one may be asked for (consent can be given
/// or taken back on this screen), and privacy options only where the consent service has some.
class RowShownWhile : public Component {
public:
    // Takes a plain function pointer, so a lambda passed here must not capture anything.
    RowShownWhile(Object& row, bool (*offered)()) : m_Row(row), m_Offered(offered) {}

private:
    // Asked again on each update, so a change of consent takes effect while the screen is open.
    // The component sits on the column and not on the row, so hiding the row does not switch off
    // the object that carries it.
    void Update() override { m_Row->SetActive(m_Offered()); }

    Handle<Object> m_Row;
    bool (*m_Offered)();
};

void AddStarPanel(Object& canvas, SettingScreenHandler& settings) {
    constexpr float kStarPitch = 140;
    const kit::Dialog dialog = kit::AddDialog(canvas, "StarPanel", {780, 700}, theme::kYellow);
    settings.Rate_Us_Popup = dialog.veil;
    settings.Active_Star = LoadSprite("Icons/StarFilled");
    settings.Inactive_Star = LoadSprite("Icons/Star");
    kit::AddLabel(dialog.card, "Message", Anchors::Top(110, 60, 40), "How many stars?", 60);
    for (int i = 0; i < SettingScreenHandler::kStarCount; ++i) {
        const std::string number = std::to_string(i + 1);
        // Centres the stars around x = 0: with five stars, i = 0 gives (0 - 2) * 140 = -280, i = 2
        // gives 0 and i = 4 gives 280.
        const Vec2 place{(static_cast<float>(i) - (SettingScreenHandler::kStarCount - 1) / 2.0f) * kStarPitch, -280};
        Image& star =
            kit::AddImage(dialog.card, "Star " + number, kit::ButtonAt(Anchor::kTop, place), nullptr, theme::kYellow);
        star.m_RaycastTarget = true;
        // The number is captured by value because the loop's string is gone by the time the star
        // is tapped.
        star.Owner().Add<Button>().m_OnClick.Subscribe(settings, [&settings, number] { settings.OnStarClick(number); });
        settings.stars[i] = star;
    }
    dialog.AddYes("Ok").m_OnClick.Subscribe(settings, &SettingScreenHandler::onOk);
    dialog.AddNo("Later").m_OnClick.Subscribe(settings, &SettingScreenHandler::onLater);
}

}  // namespace

void BuildSettingsScene(Scene& scene) {
    const menu::Page page(scene);
    auto& settings = page.controller.Add<SettingScreenHandler>();
    Object& panel = page.AddRisingPanel();
    settings.panel = panel;
    menu::AddHeader(panel, "Settings").m_OnClick.Subscribe(settings, &SettingScreenHandler::buttonHandler);

    Object& column = panel.AddChild("Buttons", Anchors::Top(0, menu::kHeaderHeight + 60));
    column.Add<LayoutGroup>(Axis::Vertical, Vec2{740, 136}, Vec2{0, 30});
    const auto addRow = [&column](const char* name, const char* text, const char* icon) -> Button& {
        // The child count is read before the new row is added, so the first row gets edge colour
        // 0, the second 1 and so on.
        return kit::AddTextButton(column, name, {}, text, theme::EdgeColor(column.ChildCount()), icon);
    };
    // For rows that the handler tells apart by object name; a name it does not know would do
    // nothing when pressed.
    const auto addNamedRow = [&](const char* name, const char* text, const char* icon) -> Object& {
        Button& button = addRow(name, text, icon);
        button.m_OnClick.Subscribe(settings, &SettingScreenHandler::buttonHandler);
        return button.Owner();
    };

    Button& sound = addRow("Sound", "Music", "SoundOn");
    sound.m_OnClick.Subscribe(settings, &SettingScreenHandler::SoundSwitch);
    settings.Sound_Btn = sound.Owner().GetInChildren<Image>();
    settings.Sound_ON = LoadSprite("Icons/SoundOn");
    settings.Sound_OFF = LoadSprite("Icons/SoundOff");
    settings.ButtonSound = page.controller.Add<AudioSource>("Sounds/Click");

    settings.Rate_Us_Button = addNamedRow("RateUS", "Rate Quorlin", "Heart");
    // Opens the panel directly, so its name needs no branch in buttonHandler.
    addRow("Stars", "Give us stars", "Star").m_OnClick.Subscribe(settings, [&settings] {
        settings.Rate_Us_Popup->SetActive(true);
    });
    addNamedRow("Feeback", "Send feedback", "Mail");
    addNamedRow("Privacy", "Privacy policy", "Shield");
    addNamedRow("TermsOfService", "Terms of service", "Document");
    Object& privacy = addRow("PrivacyOptions", "Privacy options", "Sliders").Owner();
    privacy.Add<UMPPrivacyButton>();
    const auto privacyOffered = [] { return Consent::Get().ArePrivacyOptionsRequired(); };
    // Sets the row right at build time, before the watcher below has had its first update.
    privacy.SetActive(privacyOffered());
    column.Add<RowShownWhile>(privacy, privacyOffered);
    Button& rewarded = addRow("Rewarded", "Watch an ad", "Gift");
    rewarded.m_OnClick.Subscribe(settings, AdsHandler::ShowRewarded);
    rewarded.Owner().SetActive(AdsHandler::HasRewardedButton());
    column.Add<RowShownWhile>(rewarded.Owner(), AdsHandler::HasRewardedButton);

    // The version is joined to the text by the compiler, so QUORLIN_VERSION has to be a string
    // literal.
    kit::AddLabel(page.safeArea, "Version", Anchors::Bottom(60, 40), "Quorlin " QUORLIN_VERSION, 36).m_Color.a = 0.55f;
    AddStarPanel(page.canvas, settings);
}

}  // namespace Quorlin

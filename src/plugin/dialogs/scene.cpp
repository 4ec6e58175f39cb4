/*
 * Builds the plugin's five dialogs in code and hands them out as templates, each a name with the
 * function that builds it. A builder gets a root object, has AddFrame put a canvas, a veil and a
 * card on it, fills the card with widgets, and adds the dialog's component to the root. Widgets
 * that a component takes in its constructor have to exist before it, while clicks can be wired to
 * it only afterwards. Rows are placed from the card's top edge and the wide buttons from its
 * bottom edge.
 */
#include "plugin/dialogs/scene.h"

#include "frame/common/widgets.h"
#include "plugin/dialogs/consent_dialog.h"
#include "plugin/dialogs/feedback.h"
#include "plugin/dialogs/parental_gate.h"
#include "plugin/dialogs/rating.h"
#include "plugin/plugin_manager.h"

namespace Quorlin::VantorPlugin {
namespace {

constexpr float kCardWidth = 760;
constexpr float kMargin = 50;

// Each of the five builders starts here, because the other widgets are parented to the returned
// card. The star dialog uses the returned veil as well.
kit::Dialog AddFrame(Object& root, float height, const Color& edge) {
    root.Add<Canvas>(Canvas::kPopup);
    return kit::AddDialog(root, "Veil", {kCardWidth, height}, edge);
}

Anchors Row(float height, float fromTop) { return Anchors::Top(height, fromTop, kMargin); }

Button& AddWideButton(Object& card, std::string name, float fromBottom, std::string text, const Color& edge) {
    const Anchors rect = Anchors::Bottom(theme::kButtonSize, fromBottom, 2 * kMargin);
    return kit::AddTextButton(card, std::move(name), rect, std::move(text), edge);
}

// Centred 120 below the card's top edge and 140 tall, the emblem covers 50 to 190, so the rows of
// the dialogs that have one start at 190 or lower.
void AddEmblem(Object& card, std::string_view icon, const Color& color) {
    kit::AddIcon(card, Anchors::At(Anchor::kTop, {0, -120}, {140, 140}), icon, color);
}

/// A box with a tick, and words beside it that take the finger too.
Toggle& AddChoice(Object& card, std::string name, float fromTop, float boxRadius, std::string text) {
    Object& row = card.AddChild(std::move(name), Row(theme::kButtonSize, fromTop));
    // Spans the whole row, so that a touch on the words counts and not just one on the box.
    row.Add<Graphic>();
    Object& box = row.AddChild("Box", Anchors::At(Anchor::kLeft, {50, 0}, {80, 80}));
    box.Add<Panel>(kit::NeonStyle(theme::kCyan, boxRadius));
    // The box is centred 50 from the row's left edge and is 80 wide, so it ends at 90, and the
    // text starting at 125 stays 35 clear of it.
    kit::AddLabel(row, "Text", Anchors::Fill(125, 0, 0, 0), std::move(text), 36, TextAlign::Left);
    auto& toggle = row.Add<Toggle>();
    toggle.m_CheckMark = kit::AddIcon(box, Anchors::Fill(12), "Tick", theme::kGreen).Owner();
    return toggle;
}

void BuildRateUsDialog(Object& root) {
    Object& card = AddFrame(root, 820, theme::kYellow).card;
    // The component gets the card as the box that springs in, not the root, so the veil stays
    // still.
    auto& dialog = root.Add<RateUsDialog>(card);
    // The buttons come first: theirs are the two labels that the dialog fills.
    AddWideButton(card, "RateNow", 225, "", theme::kGreen).m_OnClick.Subscribe(dialog, &RateUsDialog::RateNow);
    AddWideButton(card, "Later", 60, "", theme::kPink).m_OnClick.Subscribe(dialog, &RateUsDialog::Later);
    AddEmblem(card, "StarFilled", theme::kYellow);
    kit::AddLabel(card, "Question", Row(200, 215), Localized("rate_question", "Would you like to rate Quorlin?"), 56);
}

void BuildRateUsStar(Object& root) {
    constexpr int kStars = 5;
    constexpr float kStarSize = 136;
    const auto [veil, card] = AddFrame(root, 820, theme::kYellow);
    Label& title = kit::AddLabel(card, "Title", Row(160, 50), "", 56);
    // The buttons are created as arguments because RateUs takes them in its constructor. Their
    // clicks are wired further down, once there is a component to receive them.
    auto& dialog = root.Add<RateUs>(title, AddWideButton(card, "Submit", 225, "", theme::kGreen),
                                    AddWideButton(card, "NotNow", 60, "", theme::kPink));
    dialog.hollowStar = LoadSprite("Icons/Star");
    dialog.ratedStar = LoadSprite("Icons/StarFilled");
    // Replaces the green that the class declares as its default.
    dialog.enabledColor = theme::kText;

    // The card has a button of its own, or its taps would count as the veil's.
    veil.Add<Button>().m_OnClick.Subscribe(dialog, &RateUs::Background);
    // The right-hand assignment runs first: it adds the card's button, which has no click handler
    // and is there only to take the tap.
    veil.Get<Button>()->m_ShowsState = card.Add<Button>().m_ShowsState = false;

    for (int i = 0; i < kStars; ++i) {
        // Spreads the stars evenly about the card's centre: (0 - 2) * 136 puts the first at -272,
        // the third sits at 0 and the fifth at 272.
        const Anchors place =
            kit::ButtonAt(Anchor::kTop, {(static_cast<float>(i) - (kStars - 1) / 2.0f) * kStarSize, -305}, kStarSize);
        Image& star = kit::AddImage(card, fmt::format("Star {}", i + 1), place, dialog.hollowStar, theme::kYellow);
        star.m_RaycastTarget = true;
        // The index is captured by value, since the loop variable is gone when a click comes. It
        // counts from 0 as Star expects, while the objects' names count from 1.
        star.Owner().Add<Button>().m_OnClick.Subscribe(dialog, [&dialog, i] { dialog.Star(i); });
        // Appended in loop order, so that stars[i] is the star whose click sends i.
        dialog.stars.emplace_back(star);
    }
    dialog.submit->m_OnClick.Subscribe(dialog, &RateUs::Submit);
    dialog.later->m_OnClick.Subscribe(dialog, &RateUs::NotNow);
    dialog.submit->m_Interactable = dialog.later->m_Interactable = false;
}

void BuildFeedback(Object& root) {
    const kit::Dialog frame = AddFrame(root, 1120, theme::kCyan);
    AddEmblem(frame.card, "Mail", theme::kCyan);
    kit::AddLabel(frame.card, "Title", Row(110, 190), Localized("feedback_title", "What could we do better?"), 52);

    // The box ends at 320 + 470 = 790 and the note below starts at 810, so a taller box needs the
    // note moved too.
    Object& box = kit::AddCard(frame.card, "Input", Row(470, 320), theme::kQuietEdge);
    Label& text = kit::AddLabel(box, "Text", Anchors::Fill(36), "", 42);
    auto& input = box.Add<InputField>(text, Localized("feedback_hint", "Type your message here"));
    kit::AddLabel(frame.card, "Note", Row(90, 810),
                  Localized("feedback_note", "Sent with your device’s model and system."), 30);

    auto& form =
        root.Add<Feedback>(input, AddWideButton(frame.card, "Send", 60, Localized("send", "Send"), theme::kGreen));
    form.send->m_OnClick.Subscribe(form, &Feedback::Send);
    frame.AddClose("CloseFeedback").m_OnClick.Subscribe(form, &Feedback::Close);
}

void BuildParentalGate(Object& root) {
    constexpr float kKeySize = 156;
    constexpr Vec2 kKeyStep{200, -180};
    const kit::Dialog frame = AddFrame(root, 1280, theme::kViolet);
    AddEmblem(frame.card, "Lock", theme::kYellow);
    auto& gate = root.Add<ParentalGate>(
        kit::AddLabel(frame.card, "Message", Row(100, 195), Localized("ask_a_grown_up", "Ask a grown-up"), 56));
    // The question spans -300 to 30 about the card's centre and the answer's slot 65 to 275, so
    // the right-aligned question ends just before the slot.
    kit::AddLabel(frame.card, "Question", Anchors::At(Anchor::kTop, {-135, -395}, {330, 140}), "", 88, TextAlign::Right)
        .Owner()
        .Add<QuestionText>();
    Object& slot =
        kit::AddCard(frame.card, "Slot", Anchors::At(Anchor::kTop, {170, -395}, {210, 140}), theme::kQuietEdge);
    kit::AddLabel(slot, "Answer", Anchors::Fill(), "", 88).Owner().Add<AnswerText>();

    for (int digit = 0; digit <= 9; ++digit) {
        // Keys 1 to 9 fill three rows of three, and 0 goes alone under the middle column. Digit 5
        // gives (4 % 3 - 1, 4 / 3) = (0, 1), so its y is -605 - 180 = -785; 0 lies at -605 - 3 *
        // 180 = -1145.
        const Size cell = digit == 0 ? Size{0, 3} : Size{(digit - 1) % 3 - 1, (digit - 1) / 3};
        const Anchors place = kit::ButtonAt(Anchor::kTop, Vec2{0, -605} + Vec2(cell) * kKeyStep, kKeySize);
        Button& key = kit::AddRoundButton(frame.card, std::to_string(digit), place, "", theme::kCyan);
        kit::AddLabel(key.Owner(), "Text", Anchors::Fill(), std::to_string(digit), 72);
        key.m_OnClick.Subscribe(key.Owner().Add<PGButton>(), &PGButton::Pressed);
    }
    frame.AddClose("CloseGate").m_OnClick.Subscribe(gate, &ParentalGate::Exit);
}

void BuildConsent(Object& root) {
    Object& card = AddFrame(root, 1320, theme::kViolet).card;
    AddEmblem(card, "Shield", theme::kYellow);
    Label& terms = kit::AddLabel(card, "Terms", Row(200, 205), "", 44);
    Button& link =
        kit::AddTextButton(card, "PrivacyLink", Row(theme::kButtonSize, 430), "", theme::kQuietEdge, "Document");
    Toggle& general =
        AddChoice(card, "NonPersonalized", 605, ShapeStyle::kRound, Localized("ads_general", "General ads only"));
    Toggle& personal =
        AddChoice(card, "Personalized", 737, ShapeStyle::kRound, Localized("ads_personalized", "Personalised ads"));
    Toggle& agreement = AddChoice(card, "Agreement", 930, 20, "");
    Button& confirm = AddWideButton(card, "Confirm", 60, "", theme::kGreen);
    // Besides the toggles, the dialog gets the labels inside the link, the agreement row and the
    // Confirm button, because those texts were built empty.
    auto& dialog =
        root.Add<ConsentDialog>(terms, *link.Owner().GetInChildren<Label>(), general, personal, agreement,
                                *agreement.Owner().GetInChildren<Label>(), *confirm.Owner().GetInChildren<Label>());

    link.m_OnClick.Subscribe(dialog, &ConsentDialog::OpenPrivacyPolicyLink);
    // Switched on before OnToggleChanged is subscribed, so that this starting choice does not call
    // it.
    general.SetOn(true);
    for (Toggle* choice : {&general, &personal})
        choice->m_OnValueChanged.Subscribe(dialog, &ConsentDialog::OnToggleChanged);
    // Confirm starts locked and follows the agreement toggle alone; neither ad choice affects it
    // here.
    confirm.m_Interactable = false;
    confirm.m_OnClick.Subscribe(dialog, &ConsentDialog::AcceptedTermsAndConditions);
    agreement.m_OnValueChanged.Subscribe(confirm, [&confirm](bool agrees) { confirm.m_Interactable = agrees; });
}

}  // namespace

// Only the functions are passed on, so a builder looks up its texts with whatever localisation is
// set when it runs.
void AssignDialogTemplates(PluginResources& resources) {
    resources.RateUsDialog = Template("RateUsDialog", Anchors::Fill(), BuildRateUsDialog);
    resources.RateUsStar = Template("RateUsStar", Anchors::Fill(), BuildRateUsStar);
    resources.Feedback = Template("Feedback", Anchors::Fill(), BuildFeedback);
    resources.ParentalGate = Template("ParentalGate", Anchors::Fill(), BuildParentalGate);
    resources.Consent = Template("Consent PrivacyPolicy", Anchors::Fill(), BuildConsent);
}

}  // namespace Quorlin::VantorPlugin

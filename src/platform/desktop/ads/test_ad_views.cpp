/*
 * Builds the banner, the full-screen page and the consent form out of the engine's own panels,
 * labels and buttons. Each builder returns the canvas at the root, so destroying that one object
 * removes the whole view. Taps and the back key are only passed on to the callbacks: no view
 * closes itself, and the owner must destroy it. The reward countdown runs on the canvas and
 * reports to the owner separately.
 */
#include "platform/desktop/ads/test_ad_views.h"

#include "engine/content/catalogue.h"
#include "engine/core/screen.h"
#include "platform/desktop/system_ui.h"

namespace Quorlin::TestAdViews {
namespace {

using namespace system_ui;

constexpr float kPixelsPerPoint = 3;
// Height in points for sizes that leave it at 0; at 3 pixels a point this gives 150 pixels.
constexpr int kAdaptiveHeight = 50;
constexpr int kSecondsForReward = 5;

constexpr Color kBadge = Color::Hex(0xffcf3f);

/// Keeps the back key from the screen underneath.
class BackKeyCatcher : public Component {
public:
    // Without a subscriber the key is still captured, and pressing it does nothing.
    Event<> m_Pressed;

private:
    void Awake() override { Input::CaptureBack(*this); }
    void Update() override {
        if (Input::BackPressedFor(*this)) m_Pressed.Raise();
    }
};

Object& AddBox(Object& parent, std::string name, const Anchors& rect, const Color& fill, float radius = 0) {
    Object& box = parent.AddChild(std::move(name), rect);
    box.Add<Panel>(ShapeStyle{.fill = fill, .radius = radius});
    return box;
}

void AddBadge(Object& parent, Vec2 anchor, Vec2 offset) {
    Object& badge = AddBox(parent, "Badge", Anchors::At(anchor, offset, {110, 70}), kBadge, 16);
    Text(badge, "Text", Anchors::Fill(), "Ad", 44);
}

Vec2 AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return Anchor::kTop;
        case AdPosition::Bottom: return Anchor::kBottom;
        case AdPosition::TopLeft: return Anchor::kTopLeft;
        case AdPosition::TopRight: return Anchor::kTopRight;
        case AdPosition::BottomLeft: return Anchor::kBottomLeft;
        case AdPosition::BottomRight: return Anchor::kBottomRight;
        case AdPosition::Center: break;
    }
    // Center comes here through its break; the return after the switch also gives a result for a
    // value outside the enum.
    return Anchor::kCenter;
}

// Shows "Reward in 5" down to "Reward in 1", a second each, then calls `finished` once. The owner
// is held by a handle and checked at the end, since it may have gone during those five seconds.
Routine CountDown(Handle<Label> label, Handle<const Trackable> owner, std::function<void()> finished) {
    for (int left = kSecondsForReward; left > 0; --left) {
        label->m_Text = fmt::format("Reward in {}", left);
        co_await Seconds(1);
    }
    label->m_Text = "Reward earned";
    if (owner) finished();
}

}  // namespace

// A banner of 320 by 50 points takes 960 by 150 pixels. A leaderboard would be 728 * 3 = 2184 wide
// and is cut to the screen's width if that is less; the height is not limited.
Vec2 BannerPixels(AdSize size) {
    const float width =
        size.width == AdSize::kFullWidth ? Screen::Width() : static_cast<float>(size.width) * kPixelsPerPoint;
    const int height = size.height > 0 ? size.height : kAdaptiveHeight;
    return {std::min(width, Screen::Width()), static_cast<float>(height) * kPixelsPerPoint};
}

Object& Banner(AdSize size, AdPosition position, const Trackable& owner, std::function<void()> clicked) {
    Object& canvas = Overlay("TestBannerCanvas", Canvas::kBanner, false);
    const Vec2 anchor = AnchorOf(position);
    Object& band = AddBox(canvas, "TestBanner", {anchor, anchor, anchor, {0, 0}, BannerPixels(size)}, kPaper);
    auto& button = band.Add<Button>();
    button.m_ShowsState = false;
    button.m_OnClick.Subscribe(owner, std::move(clicked));
    AddBadge(band, Anchor::kLeft, {95, 0});
    Text(band, "Text", Anchors::Fill(170, 10, 170, 10), "Test ad: banner", 52);
    return canvas;
}

Object& FullScreen(FullScreenAd::Kind kind, const Trackable& owner, std::function<void()> rewarded,
                   std::function<void()> closed) {
    const bool rewards = kind == FullScreenAd::Kind::Rewarded;
    Object& canvas = Overlay(rewards ? "TestRewarded" : "TestInterstitial", Canvas::kSystem, false);
    Object& page = AddBox(canvas, "Page", Anchors::Fill(), kPaper);
    AddBadge(page, Anchor::kTopLeft, {95, -115});
    // Places a row of the page by its distance from the centre. Rows go down as y falls, from the
    // picture at 300 to the countdown at -340.
    const auto line = [](float y, float height) { return Anchors::At(Anchor::kCenter, {0, y}, {760, height}); };
    page.AddChild("Picture", line(300, 320)).Add<Image>(LoadSprite(rewards ? "Icons/Gift" : "Icons/Picture"), kAccent);
    Text(page, "Text", line(20, 160), "Test ad", 120);
    Text(page, "Text", line(-150, 150), "A full-screen ad would show here. Nothing was downloaded.", 46);
    if (rewards)
        Routine::Start(canvas, CountDown(Text(page, "Text", line(-340, 90), "", 64), owner, std::move(rewarded)));

    Object& close =
        AddBox(page, "Close", Anchors::At(Anchor::kTopRight, {-115, -115}, {150, 150}), kInk, ShapeStyle::kRound);
    close.AddChild("Icon", Anchors::Fill(32)).Add<Image>(LoadSprite("Icons/Cross"));
    // Copied here and moved on the next line, so this order matters. As the cross and the back key
    // both call it, `closed` must put up with being called twice.
    close.Add<Button>().m_OnClick.Subscribe(owner, closed);
    canvas.Add<BackKeyCatcher>().m_Pressed.Subscribe(owner, std::move(closed));
    return canvas;
}

Object& ConsentForm(const Trackable& owner, std::function<void(bool agreed)> answered) {
    Object& canvas = Overlay("TestConsent", Canvas::kSystem, true);
    // Nobody subscribes to this one, so the back key is swallowed and the form can only be left by
    // giving an answer.
    canvas.Add<BackKeyCatcher>();
    Object& card = Sheet(canvas, "Card", Anchors::Centered({800, 860}));
    card.AddChild("Picture", Anchors::Top(130, 50)).Add<Image>(LoadSprite("Icons/Shield"), kAccent);
    Text(card, "Text", Anchors::Top(90, 195, 40), "Test consent form", 62);
    Text(card, "Text", Anchors::Top(340, 295, 56),
         "For a grown-up: may this app show test ads? They are made on this device, and nothing is sent anywhere. "
         "You can change your answer in the settings.",
         42);

    // The two answers look alike, so that neither is suggested.
    for (const bool agrees : {false, true}) {
        const char* name = agrees ? "Agree" : "Decline";
        // Each button is 336 wide and centred 182 from the middle, so they span 14 to 350 on
        // either side, with a gap of 28 between them.
        const Anchors rect = Anchors::At(Anchor::kBottom, {agrees ? 182 : -182, 120}, {336, 136});
        TextButton(card, name, rect, name).m_OnClick.Subscribe(owner, [answered, agrees] { answered(agrees); });
    }
    return canvas;
}

}  // namespace Quorlin::TestAdViews

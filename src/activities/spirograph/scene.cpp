#include "activities/spirograph/scene.h"

#include "activities/spirograph/innergear.h"
#include "activities/spirograph/input_handler.h"
#include "engine/content/catalogue.h"
#include "engine/core/screen.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "frame/brushes.h"
#include "frame/kit/screens.h"
#include "frame/kit/strip.h"

namespace Quorlin {

namespace {

constexpr float kGearRadius = 1.5f, kRingRadius = 4, kPenDistance = 1.2f;
/// Ten spins in three turns of the finger, which close a flower of thirteen round petals. True rolling is slower, and
/// draws a pointed star.
constexpr float kAngularSpeed = 10.0f / 3 * 180 / kPi;

Innergear& AddGears(Scene& scene) {
    Object& ring = scene.Add("OuterGear", Vec3{0, 1.1f, 1});
    ring.Add<SpriteRenderer>(LoadSprite("Spirograph/Ring"));
    ring.Add<CircleCollider2D>(outergear::kUnscaledRadius + 0.6f);

    Object& wheel = scene.Add("InnerGear");
    wheel.Add<SpriteRenderer>(LoadSprite("Spirograph/Gear"), Sorting{SortingLayer::Foreground, 0});
    // Beyond the teeth, so that a wobbly finger keeps hold of it.
    wheel.Add<CircleCollider2D>(Innergear::kUnscaledRadius + 0.4f);

    auto& gear = wheel.Add<Innergear>();
    gear.og = ring.Add<outergear>();
    gear.pobject = wheel.AddChild("Pen");
    gear.pobject->Add<ShapeRenderer>(
        Vec2(0.3f),
        ShapeStyle{
            .fill = kWhite, .edge = theme::kYellow, .edgeWidth = 0.06f, .radius = ShapeStyle::kRound, .glow = 0.2f},
        Sorting{SortingLayer::Effects, 0});
    gear.angularspeed = kAngularSpeed;
    gear.linePrefab = MakeLineTemplate({}, 0.28f);
    gear.AllLines = scene.Add("AllLines");
    return gear;
}

void AddSliders(Object& card, Innergear& gear, InputHandler& input) {
    constexpr float kRow = 130, kReadOutWidth = 120, kMargin = 14;
    const auto add = [&](const char* name, const char* icon, float low, float high, float value,
                         void (Innergear::*apply)(float)) -> Slider& {
        Object& row = card.AddChild(
            "SliderRow", Anchors::Top(kRow, kMargin + kRow * static_cast<float>(input.m_ReadOuts.size()), kMargin));
        card.m_Rect.size.y += kRow;
        Slider& slider = kit::AddSlider(row, name, Anchors::Fill(0, 0, kReadOutWidth - 20, 0), icon, low, high, value);
        slider.m_OnValueChanged.Subscribe(gear, apply);
        input.m_ReadOuts.push_back(
            {slider,
             kit::AddLabel(row, "Value",
                           Anchors::At(Anchor::kRight, {-kReadOutWidth / 2 - 10, 0}, {kReadOutWidth, kRow}), "")});
        return slider;
    };
    gear.innerRadiusSlider = add("InnerRadius", "Gear", 0.9f, 2.5f, kGearRadius, &Innergear::SetInnerRadius);
    gear.outerRadiusSlider = add("OuterRadius", "Ring", 2.5f, 4.5f, kRingRadius, &Innergear::SetOuterRadius);
    gear.percentageSlider = add("PenDistance", "Pen", 0.2f, 1.3f, kPenDistance, &Innergear::SetPercentage);
}

/// The view's half height in world units: tall enough that the widest ring fits across a screen as narrow as 9:16, and
/// taller on narrower ones, where it would otherwise reach the edges.
float CameraSize() {
    constexpr float kCameraSize = 10.2f, kWidestFit = 1080;
    return kCameraSize * std::max(1.0f, kWidestFit / Screen::Width());
}

}  // namespace

void BuildSpirographScene(Scene& scene) {
    kit::DrawingScreen screen(scene, {.cameraSize = CameraSize()});
    // This scene leaves the banner as it finds it, so where there are ads the bar lies below it.
    kit::PlaceUnderBanner(screen.top.panel);
    auto& input = screen.Add<InputHandler>();
    Innergear& gear = AddGears(scene);

    screen.top.Add("Back", input, &InputHandler::GoBack);
    Button& undo = screen.top.Add("Undo", gear, &Innergear::Undo);
    Button& reset = screen.top.Add("Reset", gear, &Innergear::DeleteAll);
    GallerySnapshot& gallery = screen.AddGallery(screen.top.Add("Save"), true);
    gear.m_Buttons = {{undo, reset, screen.top.Add("Finish", gallery, &GallerySnapshot::TakeScreenShot)}};

    auto& colors = kit::Strip::Create(screen.bottom.AddRow("Colors"));
    colors.AddBrushColors(AllColorNames(), kRainbow);
    colors.m_ColorChosen.Subscribe(gear, &Innergear::ChangeMaterial);
    gear.ChangeMaterial(kRainbow);
    AddSliders(screen.bottom.panel, gear, input);
}

}  // namespace Quorlin

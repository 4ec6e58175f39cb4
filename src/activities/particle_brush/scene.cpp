/*
 * Builds the particle brush screen from a table of effects. Each table row becomes a template with
 * two particle systems and a plate in a sideways scroll list, and a lens sits over the middle of
 * that list. The brush holds the templates and the list, the lens holds the row of plates, and the
 * top bar's buttons call one or the other. The scroll list must exist before plates are added,
 * because they are placed in its content, and the lens must exist before the Back button, which
 * calls it.
 */
#include "activities/particle_brush/scene.h"

#include "activities/particle_brush/particle_brush_manager.h"
#include "engine/content/catalogue.h"
#include "engine/render/particles.h"
#include "frame/kit/screens.h"

namespace Quorlin {

namespace {

/// A few shapes that stay and shimmer, and small ones that keep drifting away from them.
struct Effect {
    const char* shape;
    std::array<uint32_t, 3> colors;
    int count;
    float size;
    float tilt;  ///< Degrees either way, like `spin` a second.
    float spin;
    float twinkle;
    float rise;  ///< What pulls the small ones upwards.
};

constexpr std::array<Effect, 10> kEffects{{
    {"Snowflake", {0xbdf3ff, 0x6fc3ff, 0xffffff}, 3, 0.7f, 180, 40, 0.2f, -0.8f},
    {"Note", {0xb8ff2b, 0x2bffc8, 0x3cff00}, 2, 0.75f, 25, 0, 0.25f, 0.5f},
    {"Bubble", {0x2bffff, 0x5c9dff, 0xc77dff}, 3, 0.8f, 0, 0, 0.15f, 0.9f},
    {"Heart", {0xff2b7a, 0xff3030, 0xff8fc7}, 3, 0.65f, 25, 0, 0.3f, 0.5f},
    {"Star", {0xffe12b, 0xffa52b, 0xfff7a8}, 3, 0.7f, 180, 60, 0.3f, 0},
    {"Flower", {0xff5cf0, 0xffd12b, 0xff7a5c}, 3, 0.7f, 180, 35, 0.12f, -0.3f},
    {"Sparkle", {0xff9a2b, 0xffe9a8, 0xff4700}, 4, 0.7f, 20, 0, 0.6f, -1.6f},
    {"Butterfly", {0xb45cff, 0xff5cc8, 0x5cb8ff}, 2, 0.85f, 40, 0, 0.22f, 0.4f},
    {"Confetti", {0x3cff6a, 0xff2b9d, 0xffe12b}, 5, 0.42f, 180, 220, 0.15f, -1.1f},
    {"Diamond", {0x5cffe1, 0xffffff, 0x9d8fff}, 3, 0.6f, 15, 0, 0.4f, 0},
}};
// The list opens with the plate at this index under the lens, counted from 0, so 4 is the Star.
constexpr float kFirstPlate = 4, kPictureSize = 124;
constexpr float kTopPanelYWithBanner = -150;

Sprite ShapeOf(const Effect& effect) { return LoadSprite(std::string("Particles/") + effect.shape); }

Template MakeEffect(const Effect& effect, int index) {
    // About thirty years in seconds, so the lasting shapes do not run out while the screen is
    // open.
    constexpr float kForEver = 1e9f;
    ParticleSettings lasting{.sprite = ShapeOf(effect),
                             .colors = {},
                             .burst = effect.count,
                             .area = {1.1f, 1.1f},
                             .lifetime = {kForEver, kForEver},
                             .size = {effect.size / 2, effect.size},
                             .angle = {-effect.tilt, effect.tilt},
                             .spin = {-effect.spin, effect.spin},
                             .twinkle = effect.twinkle,
                             .additive = false};
    // Filled in before the copy below, so that the drifting particles take the same colours along
    // with the sprite, tilt, spin and twinkle.
    for (const uint32_t rgb : effect.colors) lasting.colors.push_back(Color::Hex(rgb));

    ParticleSettings drifting = lasting;
    // Two appear at once and then one a second. As each lives about a second, roughly one is in
    // the air at a time after the start.
    drifting.burst = 2;
    drifting.perSecond = 1;
    drifting.lifetime = {0.7f, 1.3f};
    drifting.size = {0.14f, 0.26f};
    drifting.speed = {0.3f, 0.9f};
    // A positive rise lifts them, as with the Bubble's 0.9, and a negative one lets them fall, as
    // with the Snowflake's -0.8.
    drifting.gravity = {0, effect.rise};
    drifting.fadeIn = 0.15f;

    // Particles of one picture and size share a sorting order, so that they are drawn in one go.
    return {effect.shape, [lasting, drifting, index](Object& object) {
                // Each effect has two orders of its own: index 3 draws its lasting shapes at 6 and
                // its drifting ones at 7, above them.
                object.Add<ParticleSystem>(lasting).m_Sorting.order = 2 * index;
                object.Add<ParticleSystem>(drifting).m_Sorting.order = 2 * index + 1;
            }};
}

void AddPlate(ParticlBrushManager& brush, const Effect& effect) {
    // Read before the push, so the plate's name is the position of its own template in the list:
    // "0" for the first, "9" for the last.
    const int index = static_cast<int>(brush._particleEffects.size());
    brush._particleEffects.push_back(MakeEffect(effect, index));
    Object& plate = brush.scrollRect->Content().AddChild(std::to_string(index), Anchors());
    plate.Add<Graphic>();
    plate.Add<Button>().m_OnClick.Subscribe(brush, &ParticlBrushManager::SnapTo);
    auto& marker = plate.Add<ColorPlateScript>();
    // The picture below takes its sprite and colour from the marker, so the marker is set up
    // first.
    marker.Init(Color::Hex(effect.colors[0]), ShapeOf(effect));
    kit::AddImage(plate, "Picture", Anchors::Centered(Vec2(kPictureSize)), marker.mySprite, marker.myColor);
}

MagniFierCaster& AddPalette(Object& row, ParticlBrushManager& brush) {
    constexpr Vec2 kCell{160, 170};
    constexpr float kLeastMargin = 14;
    // At rest the window's ends fall between two plates' pictures, which are smaller away from the lens, so that none
    // shows cut: as many plates each side of the middle one as show whole, and the window ends short of the next.
    constexpr float kPictureHalf = kPictureSize * MagniFierCaster::kOutsideScale / 2, kGap = kCell.x - 2 * kPictureHalf;
    // Half the width that the window may take. For a row 1080 wide this is 540 - 14 = 526.
    const float most = row.ScreenRect().Width() / 2 - kLeastMargin;
    // Whole pictures that fit on one side of the middle one. If half a picture were 50 wide, (526
    // - 50) / 160 would round down to 2.
    const float beside = std::floor((most - kPictureHalf) / kCell.x);
    // Half a picture and half a gap make half a cell, so the example gives 2 * 160 + 80 = 400, an
    // odd number of whole cells in all. Where the row is too narrow for that, `most` is used,
    // which still lies beyond the last whole picture.
    const float half = std::min(most, beside * kCell.x + kPictureHalf + kGap / 2);
    const float margin = row.ScreenRect().Width() / 2 - half;
    brush.scrollRect =
        kit::AddScrollList(row, "Palette", Anchors::Fill(margin, 0, margin, 0), Axis::Horizontal, kCell, {0, 0});
    for (const Effect& effect : kEffects) AddPlate(brush, effect);
    // Room for the first and the last plate to reach the lens.
    Object& plates = brush.scrollRect->Content();
    // In a window 800 wide the padding is 320, so the first plate's middle lies at 320 + 80 = 400,
    // the middle of the window.
    plates.Get<LayoutGroup>()->m_Padding = (brush.scrollRect->Owner().LocalRect().Width() - kCell.x) / 2;
    // Each plate is one cell further along, so moving the content left by four cells, 640, brings
    // the fifth plate to the middle.
    plates.m_Rect.position.x = -kFirstPlate * kCell.x;

    Object& lens = row.AddChild("Lens", Anchors::Centered({176, 176}));
    // The lens covers the middle plate, so it must not catch the touches meant for the plates
    // beneath.
    lens.Add<Panel>(ShapeStyle{.fill = kWhite.WithAlpha(0.06f),
                               .edge = theme::kCyan,
                               .edgeWidth = 8,
                               .radius = ShapeStyle::kRound,
                               .glow = theme::kGlow})
        .m_RaycastTarget = false;
    brush.rect1 = lens;
    auto& caster = lens.Add<MagniFierCaster>();
    caster.m_Plates = plates;
    return caster;
}

}  // namespace

void BuildParticleBrushScene(Scene& scene) {
    kit::DrawingScreen screen(scene, {.topYWithBanner = kTopPanelYWithBanner});
    auto& brush = screen.Add<ParticlBrushManager>();
    brush._spawnedObjectsParent = scene.Add("Effects");
    MagniFierCaster& lens = AddPalette(screen.bottom.AddRow("Brushes"), brush);
    lens.m_TopPanel = screen.top.panel;

    screen.top.Add("Back", lens, &MagniFierCaster::GoBack);
    screen.top.Add("Reset", brush, &ParticlBrushManager::DeleteAll);
    screen.AddGallery(screen.top.Add("Save"), false);
}

}  // namespace Quorlin

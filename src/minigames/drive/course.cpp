/*
 * Builds the world of the drive level from short tables of x positions. RoadHeight turns the hills
 * into one height for a given x, and the drawn road, its collider and the things standing along it
 * take their height from there, so they stay together when a hill changes. AddRoad also gives
 * coins, splats and the finish line the names and tags by which the level's scripts know them.
 * AddBackground adds layers that Parallax moves with a share of the camera's movement.
 */
#include "minigames/drive/course.h"

#include "engine/content/catalogue.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

namespace Quorlin::course {
namespace {

struct Hill {
    float middle, halfWidth, height;
};
// Neighbours may touch, like the dip that ends at 22 and the hill that begins there, but they must
// not overlap, because RoadHeight adds them up. The flats left between them, such as 46 to 68, are
// where the obstacles stand.
constexpr Hill kHills[] = {{-42, 13, 1.8f}, {10, 12, -1.5f},  {34, 12, 1.8f}, {86, 18, 3},
                           {140, 11, 1.5f}, {162, 11, -1.4f}, {212, 16, 2.5f}};
/// On the flats between the hills, with room to land behind each.
constexpr float kObstacles[] = {-16, 56, 116, 184};
constexpr float kPuddles[] = {-58, -30, -4, 24, 46, 72, 100, 130, 152, 172, 200, 228};
/// Each row of coins begins here. Rows near an obstacle arch over it.
constexpr float kCoinRows[] = {-68, -48, -22, 4, 28, 50, 80, 110, 134, 156, 178, 206, 233};

constexpr float kRoadStart = -100, kRoadEnd = kFinishX + 30;
constexpr float kLeftBarrier = -78.2f, kRightBarrier = kFinishX + 12;
/// Far above the highest double jump.
constexpr float kSkyHigh = 200;
constexpr float kObstacleSide = 1.76f;

/// What is behind the vehicle, from back to front.
enum Depth { kStars, kMountains, kClouds, kVillage, kMeadow, kRoadside, kRoad, kObstacle, kPickUp };

SpriteRenderer& AddPicture(Object& parent, const std::string& address, Vec2 position, Depth depth, float scale = 1) {
    const Sprite sprite = LoadSprite(address);
    Object& object = parent.AddChild(sprite->Name(), Vec3(position, 0));
    object.m_Scale = Vec3(scale);
    return object.Add<SpriteRenderer>(sprite, Sorting{SortingLayer::Background, depth});
}

Vec2 OverRoad(float x, float height) { return {x, RoadHeight(x) + height}; }

void MakeTrigger(Object& object, const char* tag, float radius) {
    object.m_Tag = tag;
    object.Add<CircleCollider2D>(radius).m_IsTrigger = true;
}

/// Draws the road in view as slices of one picture, each sheared to its slope so that they meet without a seam.
class RoadRenderer : public Component {
    void Draw(const DrawScope& scope) const override {
        constexpr Rect kSurface{{0, -3.1f}, {1, 0.9f}}, kSoil{{0, -16}, {1, kSurface.min.y}};
        const DrawOptions options{.sorting = {SortingLayer::Background, kRoad}};
        const Camera& camera = Camera::Main();
        // Rounded down before the cast, which alone would cut towards zero: a view that begins at
        // -3.5 needs the slice from -4, not from -3.
        const auto first = static_cast<int>(std::floor(camera.ScreenToWorld(Screen::Bounds().min).x));
        const auto last = static_cast<int>(std::floor(camera.ScreenToWorld(Screen::Bounds().max).x));
        DrawScope slice = scope;
        for (const auto& [picture, rect] : {std::pair{m_Soil.get(), kSoil}, std::pair{m_Surface.get(), kSurface}}) {
            for (int i = first; i <= last; ++i) {
                const Vec2 left = OverRoad(static_cast<float>(i), 0);
                slice.toWorld = ScaleAndMove({1, 1}, left);
                // The first column says where one step to the right leads, so the slice's right
                // edge rises as much as the road does over that step, to the height at which the
                // next slice starts.
                slice.toWorld[0].y = RoadHeight(left.x + 1) - left.y;
                scope.list.AddPicture(slice, *picture, rect, options);
            }
        }
    }

    Sprite m_Surface = LoadSprite("Drive/Road");
    Sprite m_Soil = Picture::FromBitmap("Soil", Bitmap({1, 1}, Color::Hex(0x0b0624).ToRgba()));
};

void AddObstacle(Object& road, float x, const std::string& picture, SplatScript& splats) {
    Object& obstacle = AddPicture(road, picture, OverRoad(x, kObstacleSide / 2), kObstacle).Owner();
    // It counts as road, so that a vehicle that lands on it can jump again.
    obstacle.AddChild(PlayerScript::kRoad).Add<BoxCollider2D>(Vec2(kObstacleSide)).m_Friction = 0;
    obstacle.Add<CheckPrefabCollision>();

    // The perch takes the stretch out of the splat's own scale.
    constexpr float kDropScale = 0.8f;
    Object& perch = obstacle.AddChild("Perch", Vec3{0, kObstacleSide / 2 + 0.6f, 0});
    // ResetSplat scales the splat by 1 and 1.96, and the perch has 0.8 and 0.408, so the drop
    // shows at 0.8 both ways.
    perch.m_Scale = kDropScale / SplatScript::kWholeScale;
    Object& splat = AddPicture(perch, "Drive/PaintDrop", {0, 0}, kPickUp).Owner();
    splat.m_Name = std::string(SplatScript::kOnObstacle) + "Splat";
    MakeTrigger(splat, SplatScript::kTag, 0.6f);
    splats.splats.emplace_back(splat);
}

void AddCoinRow(Object& road, float from) {
    constexpr int kCoins = 5;
    constexpr float kSpacing = 3, kHeight = 1.5f, kArchHeight = 3.4f, kArchReach = 6.5f;
    for (int i = 0; i < kCoins; ++i) {
        const float x = from + static_cast<float>(i) * kSpacing;
        float arch = 0;
        // Full height over the obstacle, falling to nothing 6.5 away. In the row from 50, with an
        // obstacle at 56, the coins at 50, 53 and 56 hang 2.0, 4.2 and 4.9 above the road.
        for (const float obstacle : kObstacles) arch = std::max(arch, 1 - std::pow((x - obstacle) / kArchReach, 2.0f));
        MakeTrigger(AddPicture(road, "Drive/Coin", OverRoad(x, kHeight + arch * kArchHeight), kPickUp).Owner(),
                    CollectibleScript::kTag, 0.6f);
    }
}

BoxCollider2D& AddWall(Object& road, std::string name, float x) {
    auto& wall = road.AddChild(std::move(name), Vec3{x, 0, 0}).Add<BoxCollider2D>(Vec2{0.5f, 2 * kSkyHigh});
    wall.m_Friction = 0;
    return wall;
}

/// A layer that goes along with `share` of the camera's movement. `add` is called every `spacing` over its length.
Object& AddLayer(Scene& scene, Object& player, std::string name, float share, float spacing,
                 const std::function<void(Object&, float)>& add) {
    constexpr float kOverhang = 16;
    Object& layer = scene.Add(std::move(name), player.Position() + Vec3{0, 1, 0});
    layer.Add<Parallax>(player, 1 + share);
    // While the camera covers the 335 units to the right barrier, the layer falls behind by 1 -
    // share of that. The village, at 0.55, needs 335 * 0.45 + 32 = 182.75, which at a spacing of
    // 4.6 gives a count of 39 and so 40 plots.
    const auto count = static_cast<int>(((kRightBarrier - kStartX) * (1 - share) + 2 * kOverhang) / spacing);
    for (int i = 0; i <= count; ++i) add(layer, static_cast<float>(i) * spacing - kOverhang);
    return layer;
}

}  // namespace

// Each hill is one wave of a cosine, lifted so that it begins and ends at 0 without a kink. At 80,
// the hill around 86 gives a way of -1/3, a cosine of 0.5 and a height of 3 * 1.5 / 2 = 2.25.
float RoadHeight(float x) {
    float height = 0;
    for (const Hill& hill : kHills) {
        const float way = (x - hill.middle) / hill.halfWidth;
        if (std::abs(way) < 1) height += hill.height * (1 + std::cos(way * kPi)) / 2;
    }
    return height;
}

void AddRoad(Scene& scene, SplatScript& splats) {
    Object& road = scene.Add(PlayerScript::kRoad);
    road.Add<RoadRenderer>();
    auto& surface = road.Add<EdgeCollider2D>();
    // One point at each whole x, just where RoadRenderer cuts its slices, so the wheels roll along
    // the same line that is drawn.
    for (int x = kRoadStart; x <= kRoadEnd; ++x) surface.m_Points.push_back(OverRoad(static_cast<float>(x), 0));

    splats.defaultSplat = LoadSprite("Drive/PaintDrop");
    for (const std::string& ink : Catalogue::Get().AddressesLabelled("DriveInks"))
        splats.inksprites.push_back(LoadSprite(ink));
    for (const float x : kPuddles) {
        Object& splat = AddPicture(road, "Drive/PaintDrop", OverRoad(x, 0.45f), kPickUp, 0.6f).Owner();
        MakeTrigger(splat, SplatScript::kTag, 0.8f);
        splats.splats.emplace_back(splat);
    }
    for (size_t i = 0; i < std::size(kObstacles); ++i)
        AddObstacle(road, kObstacles[i], i % 2 == 0 ? "Drive/Block" : "Drive/Drum", splats);
    for (const float x : kCoinRows) AddCoinRow(road, x);
    for (int x = -65; x < kFinishX - 5; x += 11) {
        Object& flower =
            AddPicture(road, "Stickers/Flower", OverRoad(static_cast<float>(x), 0.9f), kRoadside, 0.3f).Owner();
        // The trigger is for CheckPrefabCollision, which switches off a flower whose circle covers
        // an obstacle's middle. At scale 0.3 the radius is 1.5 in the world, so the flower at 56
        // goes.
        MakeTrigger(flower, CheckPrefabCollision::kRoadPrefabTag, 5);
    }

    AddPicture(road, "Drive/Finish", OverRoad(kFinishX, 4.5f), kRoadside);
    // The vehicle's nose meets the line when its middle is under the flag.
    AddWall(road, PlayerScript::kEndingLine, kFinishX + 2.4f).m_IsTrigger = true;
    for (const float x : {kLeftBarrier, kRightBarrier}) {
        AddWall(road, "Wall", x);
        AddPicture(road, "Drive/Barrier", OverRoad(x, 2), kObstacle);
    }
}

void AddBackground(Scene& scene, Object& player) {
    // Dice of its own, so that the landscape is the same on every drive.
    Dice dice(7);
    Object& sky = AddLayer(scene, player, "Sky", 0.98f, 0.5f, [&](Object& layer, float x) {
        // The layers share one sequence of throws, so an extra throw here changes what comes after
        // it. The height is thrown in its own statement because C++ leaves the order of a call's
        // arguments open.
        const Vec2 place{x, dice.Range(4.0f, 13.5f)};
        AddPicture(layer, "Particles/Sparkle", place, kStars, dice.Range(0.3f, 0.8f)).m_Color =
            Color::Hex(0xd9ccff, 0.8f);
    });
    AddPicture(sky, "Stickers/Moon", {5.5f, 9.3f}, kStars, 0.75f);

    AddLayer(scene, player, "Mountains", 0.88f, 5.5f, [&](Object& layer, float x) {
        AddPicture(layer, "Drive/Mountain", {x, dice.Range(0.6f, 3.0f)}, kMountains);
    });
    AddLayer(scene, player, "Clouds", 0.78f, 10, [&](Object& layer, float x) {
        AddPicture(layer, "Stickers/Cloud", {x + 4, dice.Range(6.5f, 9.0f)}, kClouds, 0.7f).m_Color =
            Color::Hex(0xc8c0e8);
    });

    int plot = 0;
    Object& village = AddLayer(scene, player, "Village", 0.55f, 4.6f, [&](Object& layer, float x) {
        const char* picture = ++plot % 3 == 0 ? "Drive/House" : "Drive/Tree";
        AddPicture(layer, picture, {x, dice.Range(0.0f, 1.1f)}, kVillage, 0.7f).m_Color = Color::Hex(0xa8a0d0);
    });
    // The layer floats 1 above the player and the shape is centred on its object, so this offset
    // puts the meadow's top edge level with the player's position.
    const Vec2 meadow{2 * (kRoadEnd - kRoadStart), 10};
    village.AddChild("Meadow", Vec3{0, -1 - meadow.y / 2, 0})
        .Add<ShapeRenderer>(meadow, ShapeStyle{.fill = Color::Hex(0x10224a)},
                            Sorting{SortingLayer::Background, kMeadow});
}

}  // namespace Quorlin::course

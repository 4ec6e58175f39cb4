/*
 * Assembles the drive level and connects its parts. The vehicle's object carries the colliders
 * together with the player, coin and splat scripts, so that these hear of its contacts. The order
 * of building matters: the vehicle comes before the camera's follower and the landscape,
 * vehicles::Add before the wheels are looked up in the level's Car and Bike, and the coin counter
 * and finish panel before the scripts that write to them.
 */
#include "engine/render/particles.h"
#include "frame/kit/screens.h"
#include "minigames/drive/course.h"
#include "minigames/drive/scene.h"
#include "minigames/drive/vehicles.h"
#include "minigames/effect_sound.h"

namespace Quorlin {
namespace {

constexpr float kCameraSize = 12;
// The camera looks ahead of the vehicle and above it, so more of the view shows the road to come
// than the road behind.
constexpr Vec2 kCameraLead{2.2f, 2.2f};
constexpr float kPedalSize = 230;

Object& AddPlayer(Scene& scene) {
    // How far the player's origin lies above the road when the wheels just touch it. An axle 1
    // below the origin with a wheel of radius 0.5, for instance, would give 1.5.
    const float rideHeight = vehicles::kWheelRadius - vehicles::kFrontAxle.y;
    Object& player = scene.Add("Player", Vec3{course::kStartX, course::RoadHeight(course::kStartX) + rideHeight, 0});
    player.m_Scale = Vec3(PlayerScript::kScale);
    // Colliders are scaled with their object, so sizes and offsets meant for the world are divided
    // by the scale of 3 first. The keel's height of 0.9 becomes 0.3 in the same way.
    for (const Vec2 axle : {vehicles::kFrontAxle, vehicles::kRearAxle}) {
        player.Add<CircleCollider2D>(vehicles::kWheelRadius / PlayerScript::kScale).m_Offset =
            axle / PlayerScript::kScale;
    }
    // A slippery keel fills the gap between the wheels, in which an obstacle's corner would catch.
    constexpr Vec2 kKeelSize{vehicles::kFrontAxle.x - vehicles::kRearAxle.x, 0.9f};
    auto& keel = player.Add<BoxCollider2D>(kKeelSize / PlayerScript::kScale);
    keel.m_Offset.y = vehicles::kFrontAxle.y / PlayerScript::kScale;
    keel.m_Friction = 0;

    auto& body = player.Add<Rigidbody2D>();
    body.m_GravityScale = 2.6f;
    // The low centre of mass, the drag on turning and the limit on tilt together keep the vehicle
    // from tipping over on slopes and landings.
    body.m_CenterOfMass = {0, -1.2f};
    body.m_AngularDrag = 4;
    body.m_MaxTilt = 22;
    return player;
}

/// A coin and a number beside it. Returns the number.
Label& AddCoinCount(Object& parent, const Anchors& rect) {
    Object& count = parent.AddChild("Coins", rect);
    // The parts take their size from the height. At 130, the coin is 130 wide with its middle 65
    // from the left, the number's room begins at 130 and its text size is 80.6.
    const float height = rect.size.y;
    kit::AddImage(count, "Coin", Anchors::At(Anchor::kLeft, {height / 2, 0}, Vec2(height)), LoadSprite("Drive/Coin"));
    return kit::AddLabel(count, "Count", Anchors::Fill(height, 0, 0, 0), "0", height * 0.62f);
}

void AddPedals(Object& parent, PlayerScript& player) {
    const auto add = [&](const char* name, Vec2 corner, Vec2 offset, const Color& edge) -> Button& {
        return kit::AddRoundButton(parent, name, kit::ButtonAt(corner, offset, kPedalSize), name, edge);
    };
    // Jumps as the finger goes down, without waiting for it to lift as a click would.
    add("Jump", Anchor::kBottomLeft, {155, 200}, theme::kYellow).m_OnPress.Subscribe(player, &PlayerScript::Jump);
    for (const auto& [name, offset, edge, factor] :
         {std::tuple{"Reverse", -415.0f, theme::kOrange, -1.0f}, std::tuple{"Forward", -155.0f, theme::kGreen, 1.0f}}) {
        Button& pedal = add(name, Anchor::kBottomRight, {offset, 200}, edge);
        // The factor is copied into the handler, because the loop's variables are gone by the time
        // a pedal is pressed. Press and release must pass the same value, as ReleasePedal finds
        // the held pedal by it.
        pedal.m_OnPress.Subscribe(player, [&player, direction = factor] { player.PressPedal(direction); });
        pedal.m_OnRelease.Subscribe(player, [&player, direction = factor] { player.ReleasePedal(direction); });
    }
}

/// The panel that pops in at the finish line, with the coins taken and the ways on.
struct FinishPanel {
    kit::Dialog dialog;
    Label& coins;
    Button& home;
    Button& replay;
};

FinishPanel AddFinishPanel(Object& canvas) {
    const kit::Dialog panel = kit::AddDialog(canvas, "LevelComplete", {760, 980}, theme::kYellow);
    kit::AddImage(panel.card, "Trophy", Anchors::At(Anchor::kTop, {0, -260}, {440, 440}), LoadSprite("Drive/Trophy"));
    Label& coins = AddCoinCount(panel.card, Anchors::At(Anchor::kCenter, {0, -80}, {340, 170}));
    Button& home =
        kit::AddRoundButton(panel.card, "Home", kit::ButtonAt(Anchor::kBottom, {-160, 160}, 200), "Home", theme::kPink);
    Button& replay = kit::AddRoundButton(panel.card, "Replay", kit::ButtonAt(Anchor::kBottom, {160, 160}, 200),
                                         "Replay", theme::kGreen);
    panel.veil.AddChild("Confetti", Anchors::At(Anchor::kTop, {0, 40}, {0, 0}))
        .Add<ParticleSystem>(ParticleSettings{.sprite = LoadSprite("Particles/Confetti"),
                                              .colors = {theme::kPink, theme::kYellow, theme::kCyan, theme::kLime},
                                              .burst = 70,
                                              .area = {1200, 60},
                                              .lifetime = {2, 3.5f},
                                              .size = {40, 70},
                                              .speed = {50, 700},
                                              .direction = {230, 310},
                                              .spin = {-300, 300},
                                              .gravity = {0, -200},
                                              .additive = false});
    AddEffectSound(panel.veil, "Sounds/Cheer");
    // Must start hidden: PlayerScript::OnTriggerEnter pops the card in only if the veil is not
    // active yet. Confetti and cheer hang on the veil and wait with it.
    panel.veil.SetActive(false);
    return {panel, coins, home, replay};
}

// Expects the vehicle to have a child of each name.
PlayerScript::Wheels WheelsOf(Object& vehicle) {
    return {*vehicle.FindChild(vehicles::kFrontWheel), *vehicle.FindChild(vehicles::kRearWheel)};
}

}  // namespace

void BuildDriveLevelScene(Scene& scene) {
    Camera& camera = kit::AddMainCamera(scene, kCameraSize);
    camera.m_Background = theme::kNightTop;
    auto& level = scene.Add("LevelManager").Add<LevelManager>();

    Object& vehicle = AddPlayer(scene);
    vehicles::Add(vehicle, level);

    // The layers come after the camera's follower, so that they see its move in the same frame.
    camera.Owner().Add<CameraFollow>(vehicle, kCameraLead);
    course::AddBackground(scene, vehicle);
    // The splat script sits on the vehicle, and AddRoad fills its lists before its Start resets
    // the splats.
    course::AddRoad(scene, vehicle.Add<SplatScript>());

    Object& canvas = Canvas::Create("Canvas");
    Object& controls = kit::AddSafeArea(canvas);
    vehicle.Add<CollectibleScript>(AddCoinCount(controls, Anchors::At(Anchor::kTopRight, {-160, -106}, {260, 130})));
    const FinishPanel finish = AddFinishPanel(canvas);
    // Gets the wheels of both vehicles; PlayerScript::Awake changes to the bike's if that was
    // chosen.
    auto& player = vehicle.Add<PlayerScript>(WheelsOf(*level.Car), WheelsOf(*level.Bike), finish.dialog.veil,
                                             finish.dialog.card, finish.coins);
    player.speed = 0.8f;
    player.jumpFactor = 14;
    finish.home.m_OnClick.Subscribe(player, &PlayerScript::GoBack);
    finish.replay.m_OnClick.Subscribe(player, &PlayerScript::Replay);
    AddPedals(controls, player);
    // Over the finish panel's veil: back is always at the top left.
    kit::TopBar(kit::AddSafeArea(canvas), -theme::kBannerRoom).Add("Back", level, &LevelManager::GoBack);
}

}  // namespace Quorlin

/*
 * Runs the drive level from its start to the finish line. LevelManager restores the child's lines,
 * checks them and replaces them with one picture. PlayerScript turns the held pedals into a speed
 * that the physics steps apply. The coin and splat scripts listen to trigger contacts as well and
 * pick out their own by tag, while the finish line is known by its name. Parallax shifts the
 * landscape once the camera has moved.
 */
#include "minigames/drive/level.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/limits.h"
#include "engine/tween/tween.h"
#include "frame/app_data.h"
#include "frame/scene_transition_manager.h"

namespace Quorlin {
namespace {

// Takes back the multi-touch that LevelManager::Start switched on. Replay does not come through
// here, as the level it opens needs it again.
void LeaveLevel() {
    Input::SetMultiTouch(false);
    SceneTransitionManager::Instance->GoToScene(AppData::DrawAndDriveSelectionScreen, true);
}

void SetCameraFollows(bool follows) { Camera::Main().Owner().Get<CameraFollow>()->SetEnabled(follows); }

/// Lines that move would be drawn anew in every frame; a picture of them costs the same however much was scribbled.
void ShowLinesAsOnePicture(Object& body) {
    constexpr int kSide = 520;
    constexpr Layer kOnlyTheLines = Layer::Stickers;
    const auto lines = body.Children();
    for (const auto& line : lines) {
        line->m_Layer = kOnlyTheLines;
        line->Get<LineRenderer>()->m_Sorting.layer = SortingLayer::Foreground;
    }
    // Beside the body and not on it, because the body's children count as lines.
    Object& drawing = body.Parent()->AddChild("Drawing", body.LocalPosition());
    auto& camera = drawing.Add<Camera>();
    camera.m_OrthographicSize = kSide / Picture::kPixelsPerUnit / 2;
    camera.m_Background = kClear;
    camera.m_CullingMask = {kOnlyTheLines};
    drawing.Add<SpriteRenderer>(Picture::FromBitmap("Drawing", Renderer::Render(camera, {kSide, kSide})),
                                Sorting{SortingLayer::Foreground, 0});
    camera.Destroy();
    // Only after the render, which needed them visible. The objects stay, since their edge
    // colliders may still be at work.
    for (const auto& line : lines) line->Get<LineRenderer>()->SetEnabled(false);
}

}  // namespace

void LevelManager::Start() {
    Input::SetMultiTouch(true);
    ShowChosenVehicle();
    SceneTransitionManager::Instance->RevealScene();
    CarDesignSceneHandler::LoadLineData(CarDesignSceneHandler::CurrentCarName);

    const std::vector<Vec3>& places = CarDesignSceneHandler::savedLinePos;
    bool offBody = false;
    for (int i = 0; i < CarBody->ChildCount(); ++i) {
        Object& line = CarBody->Child(i);
        // There may be fewer places than lines. A line without one stays where it was made and,
        // unless there are no places at all, is left out of the check against the body.
        if (i < std::ssize(places)) {
            Log::Debug("LevelManager({}, {}, {})", places[i].x, places[i].y, places[i].z);
            line.SetLocalPosition(places[i]);
        }
        // A line inside the body can meet nothing that the body has not met first, and a scribble's thousands of
        // crossing edges are slow to simulate.
        auto& edge = *line.Get<EdgeCollider2D>();
        const auto isInside = [&](Vec2 point) {
            return CarBody->Get<Collider2D>()->Contains(Apply(line.LocalToWorld(), point));
        };
        // all_of is true for an empty list, so a line without points has its collider switched off
        // and does not count as off the body.
        edge.SetEnabled(!std::ranges::all_of(edge.m_Points, isInside));
        // A finger draws only on the body, so a line that stands where it was drawn and lies beside the body comes
        // from a damaged file: it would catch on the road, and thousands of its edges would stall the physics.
        const bool whereDrawn = places.empty() || i < std::ssize(places);
        const Vec2 middle = Apply(CarBody->LocalToWorld(), Vec2(0));
        offBody |= whereDrawn && !std::ranges::all_of(edge.m_Points, [&](Vec2 point) {
                       const Vec2 world = Apply(line.LocalToWorld(), point);
                       // A point may stick out a little: it passes if a step of kMaxOffBody
                       // towards the body's middle brings it inside.
                       const Vec2 inwards = world + glm::normalize(middle - world) * Limits::kMaxOffBody;
                       return isInside(point) || CarBody->Get<Collider2D>()->Contains(inwards);
                   });
    }
    // One such line costs the whole drawing. DestroyNow takes the child away at once, and the loop
    // relies on that to see the count fall.
    if (offBody) {
        while (CarBody->ChildCount() > 0) CarBody->Child(0).DestroyNow();
        Files::SetAsideDamaged(CarDesignSceneHandler::LineFileOf(CarDesignSceneHandler::CurrentCarName),
                               "a line lies beside the body");
    }
    // Comes last, when the lines are in their final places and a damaged drawing is gone.
    ShowLinesAsOnePicture(*CarBody);
}

void LevelManager::GoBack() { LeaveLevel(); }

void PlayerScript::Awake() {
    rigid = Owner().Get<Rigidbody2D>();
    if (!CarDesignSceneHandler::IsBike()) return;
    frontWheel = bikefrontWheel;
    rearWheel = bikerearWheel;
}

void PlayerScript::FixedUpdate() {
    constexpr float kCameraFollowsFrom = -75, kLeftEnd = -86;
    constexpr float kUnitsPerSpeed = 10, kWheelTurn = -10;
    Object& player = Owner();
    const Vec3 position = player.Position();
    SetCameraFollows(position.x >= kCameraFollowsFrom);
    // The barrier at -78.2 normally stops the vehicle before this; the limit holds one that got
    // past it.
    if (position.x < kLeftEnd) player.SetPosition(Vec3{kLeftEnd, position.y, 0});
    if (rigid->m_IsKinematic) return;

    // Only the sideways speed is set, so gravity and jumps keep the upward one. With a speed of
    // 0.8 a held pedal gives 8 units a second.
    rigid->m_Velocity.x = speedFactor * kUnitsPerSpeed * speed;
    // A negative width mirrors the vehicle when it reverses. Standing still counts as forward.
    player.m_Scale = {rigid->m_Velocity.x < 0 ? -kScale : kScale, kScale, kScale};
    if (!moving) return;
    // The same turn serves both directions, because the mirroring above turns the wheels' spin
    // round too.
    frontWheel->Rotate(kWheelTurn);
    rearWheel->Rotate(kWheelTurn);
}

void PlayerScript::Drive(float factor) {
    speedFactor = factor;
    moving = factor != 0;
}

void PlayerScript::PressPedal(float factor) {
    m_HeldPedals.push_back(factor);
    Drive(factor);
}

// With forward held and reverse pressed after it, the list is 1, -1 and the vehicle reverses.
// Letting go of reverse leaves 1, so it drives forward again without a new press. A release with
// no matching press removes nothing.
void PlayerScript::ReleasePedal(float factor) {
    if (const auto held = std::ranges::find(m_HeldPedals, factor); held != m_HeldPedals.end()) m_HeldPedals.erase(held);
    Drive(m_HeldPedals.empty() ? 0 : m_HeldPedals.back());
}

void PlayerScript::Jump() {
    constexpr int kJumps = 2;
    if (jumpNum >= kJumps) return;
    ++jumpNum;
    // An impulse adds to the speed there is, so a second jump while still rising goes higher than
    // one made while falling.
    rigid->AddImpulse({0, jumpFactor});
}

void PlayerScript::OnCollisionEnter(Collider2D& other) {
    if (other.Owner().m_Name == kRoad) jumpNum = 0;
}

void PlayerScript::OnTriggerEnter(Collider2D& other) {
    if (other.Owner().m_Name != kEndingLine) return;
    CollectibleValue->m_Text = CollectibleScript::instance->CollectibleValue->m_Text;
    // Each of the vehicle's colliders meets the line, and the panel is to pop in once.
    if (!LevelComplete->IsActiveSelf()) {
        LevelComplete->SetActive(true);
        LevelCompleteImage->m_Scale = Vec3(0);
        tween::Scale(*this, *LevelCompleteImage, 1, 0.5f).SetEase(Ease::OutBack);
    }
    SetCameraFollows(false);
    Brake();
}

void PlayerScript::GoBack() {
    LevelComplete->SetActive(false);
    LeaveLevel();
}

void PlayerScript::Replay() {
    LevelComplete->SetActive(false);
    SceneTransitionManager::Instance->GoToScene(AppData::DrawAndDriveLevelScreen, false);
}

void CollectibleScript::Start() {
    instance = *this;
    ResetCollectible();
}

void CollectibleScript::OnTriggerEnter(Collider2D& other) {
    // Another of the vehicle's colliders may have taken it in this very step.
    if (other.Owner().m_Tag != kTag || !other.IsRunning()) return;
    collectedObject = other.Owner();
    // This also makes IsRunning false for the next collider that meets the coin, so it counts
    // once.
    collectedObject->SetActive(false);
    SetCount(collectibleNum + 1);
}

void CollectibleScript::SetCount(int count) {
    collectibleNum = count;
    CollectibleValue->m_Text = std::to_string(count);
}

void SplatScript::Start() {
    instance = *this;
    ResetSplat();
}

void SplatScript::ResetSplat() {
    for (const auto& splat : splats) {
        splat->Get<SpriteRenderer>()->m_Sprite = defaultSplat;
        splat->Get<CircleCollider2D>()->SetEnabled(true);
        if (Contains(splat->m_Name, kOnObstacle)) splat->m_Scale = kWholeScale;
    }
}

void SplatScript::OnTriggerEnter(Collider2D& other) {
    Object& splat = other.Owner();
    if (splat.m_Tag != kTag || !other.IsRunning()) return;
    // Only the collider goes off, where a coin vanishes whole: the burst stays in view, and
    // ResetSplat can turn it back into a drop.
    other.SetEnabled(false);
    splat.Get<SpriteRenderer>()->m_Sprite = Random::Pick(inksprites);
    if (Contains(splat.m_Name, kOnObstacle)) splat.m_Scale = kBurstScale;
}

// Looks only at the owner's centre, so a thing that merely touches the obstacle's edge stays.
// Splats have another tag and stay too.
void CheckPrefabCollision::FixedUpdate() {
    for (const Collider2D* hit : Collider2D::AllAt(Owner().Position())) {
        Object& object = hit->Owner();
        if (object.m_Tag == kRoadPrefabTag || object.m_Tag == CollectibleScript::kTag) object.SetActive(false);
    }
}

void Parallax::Awake() {
    _camera = Camera::Main().Owner();
    // The camera must be in its place by now, or its first move there would count as movement and
    // shift the layer.
    _previousCameraPosition = _camera->Position();
}

void Parallax::LateUpdate() {
    constexpr float kLeastMoveSquared = 1e-10f;
    const Vec3 camera = _camera->Position();
    const Vec3 movement = camera - std::exchange(_previousCameraPosition, camera);
    if (glm::dot(movement, movement) < kLeastMoveSquared) return;
    // For a share of 0.98 the lag is 1.98 and the amount -0.98, so a camera move of 10 takes the
    // layer 9.8 along. The height follows the player in full, 1 above it, as AddLayer placed it.
    Owner().SetPosition(Vec2{Owner().Position().x - movement.x * ParallaxAmount(), _player->Position().y + 1});
}

}  // namespace Quorlin

/*
 * Moves a balloon by two components that both write its local position each frame. Travel adds a
 * step to the present position, while sway sets one coordinate afresh from a stored centre and a
 * sine, so they combine when the sway lies across the travel. Speed and amplitude can also be
 * ramped by tweens.
 */
#include "minigames/balloon_splat/balloon_motion.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace Quorlin {

void BalloonMainMovement::SetBalloonSpeed(float speed) {
    // A first speed of 0 counts as the origin too, since the optional is then filled.
    if (!originBalloonSpeed) originBalloonSpeed = speed;
    balloonSpeed = speed;
}

void BalloonMainMovement::IncreaseSpeedOverTime(float startSpeed, float duration, float finalSpeed,
                                                bool takeFinalSpeedFromdefault, float speedMultiplier) {
    if (takeFinalSpeedFromdefault) {
        Log::Debug("balloonSpeedDefault : {}", balloonSpeed);
        // Must be read before the start speed overwrites it. A present speed of 4 with a
        // multiplier of 1.5 ends at 6.
        finalSpeed = balloonSpeed;
    }
    balloonSpeed = startSpeed;
    tween::Field(*this, *this, &BalloonMainMovement::balloonSpeed, finalSpeed * speedMultiplier, duration)
        .SetEase(Ease::Linear);
}

void BalloonMainMovement::Update() {
    if (!canMove) return;
    // Indexed by the direction enum, so the order must match its Top, Bottom, Left, Right.
    constexpr Vec3 kAxes[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};
    const Vec2 direction = Owner().WorldRotation() * kAxes[static_cast<int>(balloonMoveDirection)];
    // The fall builds up from frame to frame and is not turned with the balloon, unlike its
    // direction.
    if (applyGravity) _verticalSpeed -= Time::Delta() * gravity;
    const Vec2 position =
        Vec2(Owner().LocalPosition()) + (direction * balloonSpeed + Vec2{0, _verticalSpeed}) * Time::Delta();
    Owner().SetLocalPosition({position, 0});
    // Tested after the move, so the balloon rests slightly beyond the stop.
    if (isStopLogic && ((isXBased && position.x > stopLocalPosXBased) || (isYBased && position.y > stopLocalPosYBased)))
        canMove = false;
}

void BalloonEffectDirection::SpeedModifierMethod(float multiplier) {
    balloonEffectSpeed *= multiplier;
    balloonEffectAmplitude *= multiplier;
}

void BalloonEffectDirection::SetCanEffect(bool effect) {
    canEffect = effect;
    if (effect) UpdateInitialPos();
}

void BalloonEffectDirection::IncreaseAmplitudeOverTime(float duration, float finalAmplitude) {
    balloonEffectAmplitude = 0;
    tween::Field(*this, *this, &BalloonEffectDirection::balloonEffectAmplitude, finalAmplitude, duration)
        .SetEase(Ease::Linear);
}

void BalloonEffectDirection::Start() {
    UpdateInitialPos();
    // Replaces an offset set before the start; the random value keeps balloons from swaying in
    // step.
    _timeOffset = Random::Range(0.0f, 1.0f);
}

void BalloonEffectDirection::Update() {
    if (!canEffect) return;
    const int axis = balloonEffectType == Type::Horizontal ? 0 : 1;
    const auto swing = static_cast<float>(std::sin((Time::Now() + _timeOffset) * balloonEffectSpeed));
    Vec3 position{Vec2(Owner().LocalPosition()), _initialPosition.z};
    // A centre of 2 and an amplitude of 0.5 swing between 1.5 and 2.5.
    position[axis] = _initialPosition[axis] + balloonEffectAmplitude * swing;
    Owner().SetLocalPosition(position);
}

}  // namespace Quorlin

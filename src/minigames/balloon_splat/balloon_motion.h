#pragma once

#include <optional>

#include "engine/core/object.h"

namespace Quorlin {

struct BalloonDataSO {
    enum class BalloonMoveDirection { Top, Bottom, Left, Right };
    enum class BalloonEffectType { Vertical, Horizontal };
};

/// A balloon's travel, along one of its own axes.
class BalloonMainMovement : public Component {
public:
    using Direction = BalloonDataSO::BalloonMoveDirection;

    /// The first speed ever given is kept as the origin.
    void SetBalloonSpeed(float speed);
    void SpeedModifierMethod(float multiplier) { balloonSpeed *= multiplier; }
    void MakeBalloonOriginSpeed() { balloonSpeed = originBalloonSpeed.value_or(0); }
    void SetCanMove(bool move) { canMove = move; }
    void SetBalloonMoveDirection(Direction direction) { balloonMoveDirection = direction; }
    /// Ends at `speedMultiplier` times `finalSpeed` or, with the flag, times the present speed.
    void IncreaseSpeedOverTime(float startSpeed, float duration, float finalSpeed, bool takeFinalSpeedFromdefault,
                               float speedMultiplier);

    bool canMove = false;
    Direction balloonMoveDirection = Direction::Top;
    float balloonSpeed = 0;
    std::optional<float> originBalloonSpeed;
    bool applyGravity = false;
    float gravity = 9.8f;
    /// With `isStopLogic`, the balloon halts once it is past the stop position on a chosen axis.
    bool isStopLogic = false;
    bool isXBased = false;
    bool isYBased = false;
    float stopLocalPosXBased = 0;
    float stopLocalPosYBased = 0;

private:
    void Update() override;

    float _verticalSpeed = 0;
};

/// A balloon's sway about a centre on one axis, which leaves the other axis to its travel.
class BalloonEffectDirection : public Component {
public:
    using Type = BalloonDataSO::BalloonEffectType;

    /// Multiplies speed and amplitude alike.
    void SpeedModifierMethod(float multiplier);
    /// Takes the present place as the centre; so does switching the sway on.
    void UpdateInitialPos() { _initialPosition = Owner().LocalPosition(); }
    void SetCanEffect(bool effect);
    void SetTimeOffset(float offset) { _timeOffset = offset; }
    void SetBalloonEffectType(Type type) { balloonEffectType = type; }
    void SetBalloonEffectSpeed(float speed) { balloonEffectSpeed = speed; }
    void SetBalloonEffectAmplitude(float amplitude) { balloonEffectAmplitude = amplitude; }
    /// From 0.
    void IncreaseAmplitudeOverTime(float duration, float finalAmplitude);

    Type balloonEffectType = Type::Vertical;
    float balloonEffectSpeed = 0;
    float balloonEffectAmplitude = 0;
    bool canEffect = false;

private:
    void Start() override;
    void Update() override;

    Vec3 _initialPosition{0};
    float _timeOffset = 0;
};

}  // namespace Quorlin

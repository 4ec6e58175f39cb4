#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/ui/graphics.h"
#include "minigames/drive/car_design_scene_handler.h"

namespace Quorlin {

/// Sets the drive level up with the child's vehicle and its drawing.
class LevelManager : public Component, public VehicleChoice {
public:
    void GoBack();

private:
    void Start() override;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, CarBody, BikeBody, Car, Bike); }
};

/// Drives its object, the vehicle, and ends the level at the finish line.
class PlayerScript : public Component, public ContactListener {
public:
    static constexpr const char* kRoad = "road";
    static constexpr const char* kEndingLine = "EndingLine";
    static constexpr float kScale = 3;

    /// A vehicle's wheels, which turn as it drives.
    struct Wheels {
        Object& front;
        Object& rear;
    };
    /// The finish panel is shown with its card popping in, and its label takes the number of coins.
    PlayerScript(Wheels car, Wheels bike, Object& finishPanel, Object& finishCard, Label& coins)
        : frontWheel(car.front),
          rearWheel(car.rear),
          bikefrontWheel(bike.front),
          bikerearWheel(bike.rear),
          LevelComplete(finishPanel),
          LevelCompleteImage(finishCard),
          CollectibleValue(coins) {}

    // The commands of the pedals and of the finish panel.
    void Forward() { Drive(1); }
    void Reverse() { Drive(-1); }
    void Brake() { Drive(0); }
    /// A pedal, 1 forward or -1 back, drives while it is held; of two held, the one pressed last drives.
    void PressPedal(float factor);
    void ReleasePedal(float factor);
    /// Works twice between two landings on the road.
    void Jump();
    void GoBack();
    void Replay();

    float speed = 1;  ///< In tens of world units a second.
    float jumpFactor = 1;
    Handle<Object> frontWheel;
    Handle<Object> rearWheel;
    Handle<Object> bikefrontWheel;
    Handle<Object> bikerearWheel;
    Handle<Object> LevelComplete;
    Handle<Object> LevelCompleteImage;
    Handle<Label> CollectibleValue;

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(Collider2D& other) override;
    void OnTriggerEnter(Collider2D& other) override;
    void Drive(float factor);

    float speedFactor = 0;
    std::vector<float> m_HeldPedals;
    int jumpNum = 0;
    Handle<Rigidbody2D> rigid;
    bool moving = false;
};

/// Takes and counts the coins that the vehicle meets.
class CollectibleScript : public Component, public ContactListener {
public:
    static constexpr const char* kTag = "Collectible";
    static inline Handle<CollectibleScript> instance;

    explicit CollectibleScript(Label& count) : CollectibleValue(count) {}

    void ResetCollectible() { SetCount(0); }

    Handle<Label> CollectibleValue;
    int collectibleNum = 0;
    Handle<Object> collectedObject;

private:
    void Start() override;
    void OnTriggerEnter(Collider2D& other) override;
    void SetCount(int count);
};

/// Bursts the drops of ink that the vehicle meets, each once.
class SplatScript : public Component, public ContactListener {
public:
    static constexpr const char* kTag = "Splat";
    /// Part of the name of a splat that lies on an obstacle. Such a one has these scales before and after.
    static constexpr const char* kOnObstacle = "RoadObstacle";
    static constexpr Vec3 kWholeScale{1, 1.96f, 1.8f}, kBurstScale{0.24f, 0.44f, 0.5f};
    static inline Handle<SplatScript> instance;

    void ResetSplat();

    std::vector<Handle<Object>> splats;
    std::vector<Sprite> inksprites;
    Sprite defaultSplat;

private:
    void Start() override;
    void OnTriggerEnter(Collider2D& other) override;
};

/// Clears the coins and roadside things that lie where its object stands.
class CheckPrefabCollision : public Component {
public:
    static constexpr const char* kRoadPrefabTag = "RoadPrefab";

private:
    void FixedUpdate() override;
};

/// Keeps its object, the camera, at a fixed offset from a target.
class CameraFollow : public Component {
public:
    CameraFollow(Object& target, Vec2 offset) : m_Target(target), m_Offset(offset) {}

private:
    void Awake() override { LateUpdate(); }
    void LateUpdate() override { Owner().SetPosition(Vec2(m_Target->Position()) + m_Offset); }

    Handle<Object> m_Target;
    Vec2 m_Offset;
};

/// Shifts a layer of the background as the camera moves. With a lag of 1 it stands still like the road; towards 2 it
/// goes along with the camera, and so seems far away.
class Parallax : public Component {
public:
    Parallax(Object& player, float lagAmount) : _lagAmount(lagAmount), _player(player) {}
    float ParallaxAmount() const { return 1 - _lagAmount; }

private:
    void Awake() override;
    void LateUpdate() override;

    float _lagAmount;
    Vec3 _previousCameraPosition{0};
    Handle<Object> _camera;
    Handle<Object> _player;
};

}  // namespace Quorlin

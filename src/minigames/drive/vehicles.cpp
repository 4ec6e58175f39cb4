#include "minigames/drive/vehicles.h"

#include "engine/content/catalogue.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/drive/draw_line.h"

namespace Quorlin::vehicles {
namespace {

/// Over the lines, however many there are.
constexpr Sorting kWheelSorting{SortingLayer::Foreground, std::numeric_limits<int>::max()};

/// Returns the body. Its outline is where a finger can draw, and also what meets obstacles: it is convex and slippery,
/// so no line can stick out of it and nothing can hold on to it.
Object& AddVehicle(Object& parent, const std::string& kind, const char* bodyName, std::vector<Vec2> outline) {
    Object& vehicle = parent.AddChild(kind);
    vehicle.m_Layer = Layer::PostProcess;
    vehicle.m_Scale = 1.0f / parent.WorldScale();
    for (const auto& [name, axle] : {std::pair{kFrontWheel, kFrontAxle}, std::pair{kRearWheel, kRearAxle}}) {
        vehicle.AddChild(name, Vec3(axle, 0)).Add<SpriteRenderer>(LoadSprite("Drive/" + kind + "Wheel"), kWheelSorting);
    }
    Object& body = vehicle.AddChild(bodyName);
    body.Add<SpriteRenderer>(LoadSprite("Drive/" + kind));
    body.Add<PolygonCollider2D>(std::move(outline)).m_Friction = 0;
    return body;
}

}  // namespace

void Add(Object& parent, VehicleChoice& choice) {
    choice.CarBody = AddVehicle(
        parent, "Car", DrawLine::kCarBody,
        {{-2.15f, -0.95f}, {2.15f, -0.95f}, {2.15f, 0.15f}, {0.65f, 1.45f}, {-1.35f, 1.45f}, {-2.15f, 0.7f}});
    choice.BikeBody = AddVehicle(parent, "Bike", DrawLine::kBikeBody,
                                 {{-2.15f, -0.95f}, {2.15f, -0.95f}, {2.15f, 0}, {1.5f, 1.5f}, {-2.15f, 1.5f}});
    choice.Car = choice.CarBody->Parent();
    choice.Bike = choice.BikeBody->Parent();
}

}  // namespace Quorlin::vehicles

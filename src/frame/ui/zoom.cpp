/*
 * Turns touches and the wheel into camera movement, and a pinch into an object's scale. The camera
 * either zooms by the change in finger distance since the last frame or pans from a held grip
 * point, and wheel zoom is added to both. An object's pinch instead scales from a baseline of
 * distance and scale taken earlier.
 */
#include "frame/ui/zoom.h"

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace Quorlin {

void Zoom::Update() {
    constexpr float kSizePerPixel = 0.01f, kSizePerNotch = 0.5f, kPanLimit = 3;
    // Comes before the return below, so that a release over a sticker still ends the grip.
    if (!Input::PointerHeld() || Input::TouchCount() == 2) m_HasGrip = false;
    if (EventSystem::IsPointerOver({Layer::Stickers})) return;

    Camera& camera = Camera::Main();
    if (Input::TouchCount() == 2) {
        const Touch& a = Input::Touches()[0];
        const Touch& b = Input::Touches()[1];
        // Fingers that part from 200 to 210 pixels take 0.1 off the size, which zooms in.
        ZoomBy((glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta)) *
               kSizePerPixel);
    } else if (Input::PointerHeld()) {
        const Vec3 underPointer = camera.ScreenToWorld(Input::PointerPosition());
        if (!std::exchange(m_HasGrip, true)) touchStart = underPointer;
        // Brings the gripped point back under the pointer: gripped at x 1 and now over 1.5, the
        // camera moves by -0.5. A step past the limit on either axis is dropped whole.
        const Vec3 candidate = camera.Owner().Position() + touchStart - underPointer;
        if (std::abs(candidate.x) < kPanLimit && std::abs(candidate.y) < kPanLimit)
            camera.Owner().SetPosition(candidate);
    }
    ZoomBy(Input::ScrollAxis() * kSizePerNotch);
}

void Zoom::ZoomBy(float increment) const {
    float& size = Camera::Main().m_OrthographicSize;
    size = std::clamp(size - increment, zoomOutMin, zoomOutMax);
}

void PinchScaler::Follow(Object& target) {
    const auto& touches = Input::Touches();
    const auto either = [&](TouchPhase phase) { return touches[0].phase == phase || touches[1].phase == phase; };
    const float distance = glm::distance(touches[0].position, touches[1].position);
    // A new finger or a pause takes a fresh baseline, so scaling goes on from the present size. It
    // also keeps a zero distance out of the division below.
    if (either(TouchPhase::Began) || !either(TouchPhase::Moved) || initialFingersDistance <= 0) {
        initialFingersDistance = distance;
        initialScale = target.m_Scale;
        if (either(TouchPhase::Began)) Log::Debug("initialFingersDistance: {}", distance);
        return;
    }
    const auto squared = [](Vec3 scale) { return glm::dot(scale, scale); };
    const Vec3 candidate = initialScale * (distance / initialFingersDistance);
    Log::Debug("scaleFactor: {}", distance / initialFingersDistance);
    // Compares squared lengths, 7.68 and 0.12 for the default limits. A candidate outside them is
    // ignored, and the last accepted scale stays.
    if (squared(candidate) < squared(m_maxStickerScale) && squared(candidate) > squared(m_minStickerScale))
        target.m_Scale = candidate;
}

void StickerPinchZoom::Update() {
    if (Input::TouchCount() != 2) return;
    Log::Debug("StickerPinchZoom : {}", Input::TouchCount());
    const auto any = [](TouchPhase phase) { return std::ranges::count(Input::Touches(), phase, &Touch::phase) > 0; };
    if (any(TouchPhase::Began) || any(TouchPhase::Moved))
        Log::Debug("StickerPinchZoom : TouchPhase.{} ", any(TouchPhase::Began) ? "Began" : "Moved");
    Follow(Owner());
}

}  // namespace Quorlin

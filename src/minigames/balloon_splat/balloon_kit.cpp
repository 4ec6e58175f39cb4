/*
 * Joins a balloon's pointer input, its burst and its configuration. Pointer callbacks are raised
 * as events, and the tap handler subscribes to its own inherited events while enabled, so a press
 * comes back to it and sets off the burst. The data setter passes values on to the renderers, the
 * tap handler and the motion components, which hold them until they are drawn, burst or moved.
 */
#include "minigames/balloon_splat/balloon_kit.h"

#include "engine/physics/rigidbody.h"

namespace Quorlin {
namespace {

void Pass(PointerClickHandler::Forward& forward, const PointerEvent& event) {
    forward.Raise(EventSystem::Selected(), {event.position, 0});
}

}  // namespace

void ParticleColorHandler::SetColor(const Color& color) {
    for (const auto& system : _particleSystems) system->SetStartColor(color);
}

void ParticleColorHandler::SetColorWithAlpha(const Color& color) {
    for (const auto& system : _particleSystems)
        system->SetStartColor(color.WithAlpha(system->m_Settings.colors.front().a));
}

void PointerClickHandler::OnPointerClick(const PointerEvent& event) {
    Log::Debug("OnPointerClick");
    Pass(OnClick, event);
}

void PointerClickHandler::OnPointerDown(const PointerEvent& event) {
    Log::Debug("OnPointerDown");
    Pass(OnDown, event);
}

void PointerClickHandler::OnPointerUp(const PointerEvent& event) {
    Log::Debug("OnPointerUp");
    Pass(OnUp, event);
}

void PointerClickHandler::OnPointerEnter(const PointerEvent& event) { Pass(OnEnter, event); }

void BalloonTapHandler::OnEnable() {
    using Handler = void (BalloonTapHandler::*)(Object*, Vec3);
    // The cast picks the overload that takes an object and a position; the name alone is
    // ambiguous, as the listener callback shares it. The methods are virtual, so a subclass's
    // override is the one called.
    OnClick.Subscribe(*this, Handler{&BalloonTapHandler::OnPointerClick});
    OnDown.Subscribe(*this, Handler{&BalloonTapHandler::OnPointerDown});
    OnUp.Subscribe(*this, Handler{&BalloonTapHandler::OnPointerUp});
    OnEnter.Subscribe(*this, Handler{&BalloonTapHandler::OnPointerEnter});
}

// Undoes each subscription made on enabling, so that a balloon switched off and on again does not
// handle a press twice.
void BalloonTapHandler::OnDisable() {
    for (Forward* event : {&OnClick, &OnDown, &OnUp, &OnEnter}) event->Unsubscribe(*this);
}

void BalloonTapHandler::Start() {
    // The state name has to be set before this point to affect the opening animation.
    if (const auto* data = Owner().Get<BalloonDataSetter>()) data->PlayBalloonAnim();
}

void BalloonTapHandler::OnPointerDown(Object*, Vec3) {
    // The first press clears the flag, so further presses cannot burst the balloon again. Clearing
    // it beforehand makes the balloon ignore presses altogether.
    if (!std::exchange(canClick, false)) return;
    Log::Debug("PlayPopSound");
    PlayPopEffect();
}

// The balloon goes last, because the steps before it still use its position and its parent.
void BalloonTapHandler::PlayPopEffect() {
    constexpr float kEffectSeconds = 3;
    Log::Debug("PlayPopEffect");
    Object& effect = popEffectPrefab.Instantiate(Owner().Position());
    effect.m_Scale = Vec3(popEffectScaleFactor);
    if (auto* tint = effect.Get<ParticleColorHandler>()) tint->SetColor(popEffectColor);
    // The delay is given the effect as its owner rather than this component, whose object is
    // normally destroyed at the end of this call.
    CallLater(effect, kEffectSeconds, [&effect] { effect.Destroy(); });
    if (attachmentGameobject && doAttachmentSRLogic) AttachmentLogic();
    DestroyBalloon();
}

void BalloonTapHandler::AttachmentLogic() {
    Log::Debug("AttachmentLogic From Main Balloon Tap Handler Script");
    // An attachment that was hidden for want of a sprite is not dropped.
    if (!GetAttachmentGoStatus()) return;
    Log::Debug("MainAttachmentLogic");
    // Moved beside the balloon, the attachment is no longer destroyed with it. A body it already
    // has is kept, settings included.
    attachmentGameobject->SetParent(Owner().Parent());
    if (!attachmentGameobject->Get<Rigidbody2D>()) attachmentGameobject->Add<Rigidbody2D>();
}

// With both flags at their defaults, the call stores nothing.
void BalloonTapHandler::SetPopAudio(const std::string& clip) {
    if (!isPopAudioFromGameScreenHandler) popAudio = clip;
    if (isVoiceOvers) voiceOverPopAudio = clip;
}

// The colour is remembered even when it is not shown, so the getter can differ from what the
// sprite displays.
void BalloonDataSetter::SetBalloonColor(const Color& color, bool showColor) {
    balloonColor = color;
    if (showColor && balloonSpriteRenderer) balloonSpriteRenderer->m_Color = color;
}

void BalloonDataSetter::SetBalloonsOthersSpriteRendererColor(const Color& color) const {
    for (const auto& renderer : balloonOtherSpriteRenderersToGetColored) renderer->m_Color = color;
}

void BalloonDataSetter::SetBalloonSprite(const Sprite& sprite) const {
    if (sprite && balloonSpriteRenderer) balloonSpriteRenderer->m_Sprite = sprite;
}

// Visibility goes through the tap handler, which must have its attachment object set. Without a
// sprite the old picture stays on the renderer, but its object is inactive and will not fall in a
// burst.
void BalloonDataSetter::SetBalloonAttachmentSprite(const Sprite& sprite) const {
    if (!balloonAttachmentSpriteRenderer || !balloonTapHandler) return;
    balloonTapHandler->SetAttachmentGO(sprite != nullptr);
    if (sprite) balloonAttachmentSpriteRenderer->m_Sprite = sprite;
}

void BalloonDataSetter::SetAttachmentColor(const Color& color) {
    attachmentColor = color;
    // The tap handler only stores this colour too; no renderer is tinted here.
    if (balloonTapHandler) balloonTapHandler->SetAttachmentColor(color);
}

void BalloonDataSetter::SetSortingOrder(int order) const {
    if (balloonSpriteRenderer) balloonSpriteRenderer->m_Sorting.order = order;
    // A balloon at order 10 has its string at 9, so balloons on consecutive orders share a layer
    // between one's string and the other's body.
    if (threadSpriteRenderer) threadSpriteRenderer->m_Sorting.order = order - 1;
}

void BalloonDataSetter::SetBalloonPopEffectColor(const Color& color) {
    // Without a tap handler the colour is not even recorded, and the getter keeps its former
    // value.
    if (!balloonTapHandler) return;
    balloonPopEffectColor = color;
    balloonTapHandler->SetPopEffectColor(color);
}

void BalloonDataSetter::SetBalloonPopEffectScale(float scale) const {
    if (balloonTapHandler) balloonTapHandler->SetPopEffectScale(scale);
}

void BalloonDataSetter::SetBalloonPopAudio(const std::string& clip) const {
    if (balloonTapHandler) balloonTapHandler->SetPopAudio(clip);
}

void BalloonDataSetter::SetSpecialChecking(bool special) const {
    if (balloonTapHandler) balloonTapHandler->isSpecialCheck = special;
}

void BalloonDataSetter::SetPowerUpClick(bool powerUp) const {
    if (balloonTapHandler) balloonTapHandler->SetIsPowerUpClick(powerUp);
}

void BalloonDataSetter::SetBalloonAnimationConstant(const std::string& state) {
    // The name is dropped unless the flag and the animator are already set, so set those first.
    if (isAnimOnStart && balloonAnim) balloonAnimConstant = state;
}

void BalloonDataSetter::PlayBalloonAnim() const {
    if (isAnimOnStart && balloonAnim) balloonAnim->Play(balloonAnimConstant);
}

void BalloonDataSetter::SetBalloonMoveSpeedOnly(float speed) const {
    if (balloonMainMovement) balloonMainMovement->SetBalloonSpeed(speed);
}

void BalloonDataSetter::MultiplyBalloonSpeed(float multiplier) const {
    // Acts on the present speed, so repeated calls compound: doubling twice gives four times the
    // speed until the origin is restored.
    if (balloonMainMovement) balloonMainMovement->SpeedModifierMethod(multiplier);
}

void BalloonDataSetter::MakeOriginBalloonSpeed() const {
    if (balloonMainMovement) balloonMainMovement->MakeBalloonOriginSpeed();
}

void BalloonDataSetter::SetBalloonMovementData(bool canMove, BalloonDataSO::BalloonMoveDirection direction,
                                               float speed) const {
    if (!balloonMainMovement) return;
    balloonMainMovement->SetBalloonMoveDirection(direction);
    balloonMainMovement->SetBalloonSpeed(speed);
    // Movement is switched on only after direction and speed are in place.
    balloonMainMovement->SetCanMove(canMove);
}

void BalloonDataSetter::SetBalloonEffectData(bool canEffect, BalloonDataSO::BalloonEffectType type, float speed,
                                             float amplitude) const {
    if (!balloonEffectDirection) return;
    balloonEffectDirection->SetBalloonEffectType(type);
    balloonEffectDirection->SetBalloonEffectSpeed(speed);
    balloonEffectDirection->SetBalloonEffectAmplitude(amplitude);
    // Comes last because switching on takes the balloon's present place as the centre of the sway;
    // position the balloon before this call.
    balloonEffectDirection->SetCanEffect(canEffect);
}

}  // namespace Quorlin

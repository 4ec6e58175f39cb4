#pragma once

#include "engine/core/event.h"
#include "engine/core/template.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/animator.h"
#include "engine/ui/event_system.h"
#include "minigames/balloon_splat/balloon_motion.h"

// The parts from which balloon templates are made. A sound is known by its address in the catalogue.

namespace Quorlin {

/// Tints the particles of a burst.
class ParticleColorHandler : public Component {
public:
    void SetColor(const Color& color);
    /// Each system keeps its own opacity.
    void SetColorWithAlpha(const Color& color);

    std::vector<Handle<ParticleSystem>> _particleSystems;
};

/// Passes its object's pointer events on, with the selected object (which may be null) and the screen position.
class PointerClickHandler : public Component, public PointerListener {
public:
    using Forward = Event<Object*, Vec3>;
    Forward OnClick, OnDown, OnUp, OnEnter;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
};

/// Bursts a balloon at its first press.
class BalloonTapHandler : public PointerClickHandler {
public:
    /// Leaves the burst effect in the balloon's place, lets the attachment fall, and destroys the balloon.
    virtual void PlayPopEffect();

    void SetAttachmentGO(bool shown) const { attachmentGameobject->SetActive(shown); }
    bool GetAttachmentGoStatus() const { return attachmentGameobject->IsActiveSelf(); }
    Object* GetAttachmentTransform() const { return attachmentGameobject.Get(); }
    Object& GetBalloonGameobject() const { return Owner(); }
    void SetPopEffectColor(const Color& color) { popEffectColor = color; }
    const Color& GetPopEffectColor() const { return popEffectColor; }
    void SetAttachmentColor(const Color& color) { attachmentColor = color; }
    const Color& GetAttachmentColor() const { return attachmentColor; }
    void SetPopEffectScale(float scale) { popEffectScaleFactor = scale; }
    float GetPopEffectScale() const { return popEffectScaleFactor; }
    void SetIsPowerUpClick(bool powerUp) { isPowerUpClick = powerUp; }
    bool GetIsPowerUpClick() const { return isPowerUpClick; }
    void SetPopAudio(const std::string& clip);
    void SetPopAudioWithoutData() {}

    bool canClick = true;
    Template popEffectPrefab;
    Handle<Object> attachmentGameobject;
    Color popEffectColor{0, 0, 1, 1};
    Color attachmentColor = kWhite;
    /// Both sounds are only held, for the game to play.
    std::string popAudio;
    std::string voiceOverPopAudio;
    float popEffectScaleFactor = 1;
    bool isPopAudioFromGameScreenHandler = true;  ///< Then `SetPopAudio` leaves `popAudio` alone.
    bool isVoiceOvers = false;
    bool doAttachmentSRLogic = false;  ///< Whether the attachment falls when the balloon bursts.
    bool isSpecialCheck = false;       ///< Two flags for the game's own use.
    bool isPowerUpClick = false;

protected:
    using PointerClickHandler::OnPointerClick, PointerClickHandler::OnPointerDown;
    using PointerClickHandler::OnPointerEnter, PointerClickHandler::OnPointerUp;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    virtual void OnPointerDown(Object* selected, Vec3 position);
    virtual void OnPointerUp(Object* /*selected*/, Vec3 /*position*/) {}
    virtual void OnPointerClick(Object* /*selected*/, Vec3 /*position*/) {}
    virtual void OnPointerEnter(Object* /*selected*/, Vec3 /*position*/) {}
    virtual void DestroyBalloon() { Owner().Destroy(); }
    virtual void AttachmentLogic();
};

/// One face for all of a balloon's parts. A setter does nothing to a part that the template lacks.
class BalloonDataSetter : public Component {
public:
    void SetBalloonColor(const Color& color, bool showColor);
    void SetBalloonsOthersSpriteRendererColor(const Color& color) const;
    void SetBalloonSprite(const Sprite& sprite) const;
    void SetSeparateBalloonSprite(Sprite sprite) { separateBalloonSprite = std::move(sprite); }
    /// No sprite hides the attachment.
    void SetBalloonAttachmentSprite(const Sprite& sprite) const;
    void SetAttachmentColor(const Color& color);
    /// The string lies just behind.
    void SetSortingOrder(int order) const;

    void SetBalloonPopEffectColor(const Color& color);
    void SetBalloonPopEffectScale(float scale) const;
    void SetBalloonPopAudio(const std::string& clip) const;
    void SetSpecialChecking(bool special) const;
    void SetPowerUpClick(bool powerUp) const;

    /// Both only for a balloon that is animated from its start.
    void SetBalloonAnimationConstant(const std::string& state);
    void PlayBalloonAnim() const;

    void SetBalloonMoveSpeedOnly(float speed) const;
    void MultiplyBalloonSpeed(float multiplier) const;
    void MakeOriginBalloonSpeed() const;
    void SetBalloonMovementData(bool canMove, BalloonDataSO::BalloonMoveDirection direction, float speed) const;
    void SetBalloonEffectData(bool canEffect, BalloonDataSO::BalloonEffectType type, float speed,
                              float amplitude) const;

    const Color& GetBalloonColor() const { return balloonColor; }
    const Color& GetBalloonPopEffectColor() const { return balloonPopEffectColor; }
    const Color& GetAttachmentColor() const { return attachmentColor; }
    Sprite GetBalloonSprite() const { return balloonSpriteRenderer ? balloonSpriteRenderer->m_Sprite : nullptr; }
    const Sprite& GetSeparateBalloonSprite() const { return separateBalloonSprite; }
    BalloonTapHandler* GetBalloonTapHandler() const { return balloonTapHandler.Get(); }

    Handle<SpriteRenderer> balloonSpriteRenderer;
    Handle<SpriteRenderer> threadSpriteRenderer;
    Handle<BalloonTapHandler> balloonTapHandler;
    Handle<SpriteRenderer> balloonAttachmentSpriteRenderer;
    Handle<BalloonMainMovement> balloonMainMovement;
    Handle<BalloonEffectDirection> balloonEffectDirection;
    bool isAnimOnStart = false;
    Handle<Animator> balloonAnim;
    std::string balloonAnimConstant;
    bool isHavingOtherSRToGetColored = false;
    std::vector<Handle<SpriteRenderer>> balloonOtherSpriteRenderersToGetColored;
    Sprite separateBalloonSprite;
    Color balloonColor;
    Color balloonPopEffectColor;
    Color attachmentColor;
};

}  // namespace Quorlin

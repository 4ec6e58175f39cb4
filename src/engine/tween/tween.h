#pragma once

#include <limits>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace Quorlin {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack };

/// The eased form of `t`, which runs from 0 to 1.
float Eased(Ease ease, float t);

/// A value on its way to a goal, starting with the next tween step. It ends with its owner or its target, whichever
/// goes first, and goes on while they are inactive. Set it up in the statement that makes it; to stop or await it
/// later, keep it as a `Job`.
class Tween : public Task {
public:
    /// `field` identifies what is changed: a new tween of the same field stops the old one without completing it.
    Tween(const Trackable& owner, const Trackable& target, const void* field, float seconds,
          std::function<void(float)> apply);

    /// The default is `Ease::OutQuad`.
    Tween& SetEase(Ease ease);
    /// There and back for ever.
    Tween& Yoyo();
    /// From the start again for ever.
    Tween& Repeat();
    /// Slow motion that goes on by itself: where the host sets an ambient rate, it is shown at that rate only, all
    /// such tweens in the same frames, so that the frames between them are not drawn. Slower motion may be shown in
    /// only one of `every` such frames, from the `shift`th on: many movers spread over the frames so keep each one's
    /// repaint small.
    Tween& Ambient(int every = 1, int shift = 0);
    /// `action` may use the owner and the target: both are alive when it runs.
    Tween& OnComplete(std::function<void()> action);

    operator Job() { return Job(static_cast<Task&>(*this)); }

    /// Stops the target's tweens where they are.
    static void StopAll(const Trackable& target);
    /// Pauses the tweens that exist now; later ones run.
    static void PauseAll();
    static void ResumeAll();

private:
    enum class Loop { Once, Yoyo, Repeat };
    void Step(Phase phase) override;
    /// A tween that cannot be seen keeps nobody awake.
    double NextDue() override;

    Handle<const Trackable> m_Target;
    const void* m_Field;
    float m_Seconds;
    double m_Elapsed = 0;
    std::function<void(float)> m_Apply;
    std::function<void()> m_OnComplete;
    Ease m_Ease = Ease::OutQuad;
    Loop m_Loop = Loop::Once;
    bool m_Paused = false;
    bool m_Ambient = false;
    int m_AmbientEvery = 1;
    int m_AmbientShift = 0;
    /// The ambient tick in which the value was last applied.
    double m_AppliedTick = -std::numeric_limits<double>::infinity();
};

/// Ways to start a tween. `owner` is whoever its completion refers to: as a rule the calling component.
namespace tween {

/// Calls `apply` with the eased progress, from 0 to 1.
Tween& Progress(const Trackable& owner, float seconds, std::function<void(float)> apply);

/// Takes a field of `target` from its present value to `goal`: `tween::Field(*this, image, &Image::m_Color, ...)`.
template <class Target, class Holder, class Value>
Tween& Field(const Trackable& owner, Target& target, Value Holder::*member, std::type_identity_t<Value> goal,
             float seconds) {
    Value& field = target.*member;
    return Scheduler::Get().Add<Tween>(owner, target, &field, seconds, [&field, from = field, goal](float t) {
        if constexpr (std::same_as<Value, Color>) {
            field = Mix(from, goal, t);
        } else {
            field = glm::mix(from, goal, t);
        }
    });
}

inline Tween& Scale(const Trackable& owner, Object& target, Vec3 goal, float seconds) {
    return Field(owner, target, &Object::m_Scale, goal, seconds);
}
inline Tween& Scale(const Trackable& owner, Object& target, float goal, float seconds) {
    return Scale(owner, target, Vec3(goal), seconds);
}
/// To a place in the world.
Tween& Move(const Trackable& owner, Object& target, Vec3 goal, float seconds);
/// One coordinate of a UI object's anchored position.
Tween& AnchoredMoveX(const Trackable& owner, Object& target, float goal, float seconds);
Tween& AnchoredMoveY(const Trackable& owner, Object& target, float goal, float seconds);

/// Shakes the scale `vibrato` times a second, dying away. Each swing goes against the last, give or take
/// `randomness` degrees. The object's own scale is untouched, and shakes do not stop each other.
Tween& ShakeScale(const Trackable& owner, Object& target, float seconds, float strength, int vibrato, float randomness);

}  // namespace tween
}  // namespace Quorlin

/*
 * Moves values over time as tasks of the scheduler. The functions in `tween` capture the present
 * value and add a `Tween`, whose `Step` sums the frame times, eases the share of the duration that
 * has passed and hands it to `apply`. Tweens with the same field address replace one another.
 * Ambient ones apply their value once per tick of the shared clock, and `NextDue` tells when that
 * tick comes.
 */
#include "engine/tween/tween.h"

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Quorlin {

// Each curve leads from 0 to 1, but the two Back curves leave that range on the way: `OutBack` at
// 0.5 is already about 1.09. An `apply` must therefore bear values outside it.
float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InBack: return t * t * (t + kOvershoot * (t - 1));
        case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
    }
    return t;
}

Tween::Tween(const Trackable& owner, const Trackable& target, const void* field, float seconds,
             std::function<void(float)> apply)
    : Task(owner), m_Target(target), m_Field(field), m_Seconds(std::max(seconds, 1e-6f)), m_Apply(std::move(apply)) {
    // Tweens without a field run side by side.
    if (!field) return;
    Scheduler::Get().ForEach<Tween>([field](Tween& other) {
        if (other.m_Field == field) other.Stop();
    });
}

Tween& Tween::SetEase(Ease ease) {
    m_Ease = ease;
    return *this;
}

Tween& Tween::Yoyo() {
    m_Loop = Loop::Yoyo;
    return *this;
}

Tween& Tween::Repeat() {
    m_Loop = Loop::Repeat;
    return *this;
}

Tween& Tween::Ambient(int every, int shift) {
    m_Ambient = true;
    // `AmbientTick` divides by this, so it may not fall below 1.
    m_AmbientEvery = std::max(every, 1);
    m_AmbientShift = shift;
    return *this;
}

namespace {

/// The ambient tick that the clock is in, counted in ticks of `every` frames of the ambient rate from the `shift`th,
/// or nothing when ambient motion is shown in every frame.
std::optional<double> AmbientTick(int every, int shift) {
    const int rate = Application::Get().m_AmbientFrameRate;
    if (rate <= 0) return std::nullopt;
    // At a rate of 30 with `every` 3 and `shift` 1, the time 0.5 s lies in frame 15, and (15 - 1)
    // / 3 rounds down to tick 4.
    return std::floor((std::floor(Time::Now() * rate) - shift) / every);
}

}  // namespace

Tween& Tween::OnComplete(std::function<void()> action) {
    m_OnComplete = std::move(action);
    return *this;
}

void Tween::StopAll(const Trackable& target) {
    Scheduler::Get().ForEach<Tween>([&](Tween& tween) {
        // `Progress` names its owner as the target, so its tweens are stopped through the owner.
        if (tween.m_Target.Get() == &target) tween.Stop();
    });
}

void Tween::PauseAll() {
    Scheduler::Get().ForEach<Tween>([](Tween& tween) { tween.m_Paused = true; });
}

void Tween::ResumeAll() {
    Scheduler::Get().ForEach<Tween>([](Tween& tween) { tween.m_Paused = false; });
}

double Tween::NextDue() {
    const auto* object = dynamic_cast<const Object*>(m_Target.Get());
    if (m_Paused || (object && !object->IsActive())) return kNever;
    const auto tick = m_Ambient ? AmbientTick(m_AmbientEvery, m_AmbientShift) : std::nullopt;
    // A tween that is not held to ticks is due at once, and so is one that has yet to apply its
    // value in this tick.
    if (!tick || *tick != m_AppliedTick) return 0;
    // The start of the next tick in seconds: after tick 4 of every 3 frames, shifted by 1, at a
    // rate of 30, that is (5 * 3 + 1) / 30, about 0.53 s.
    return ((*tick + 1) * m_AmbientEvery + m_AmbientShift) / Application::Get().m_AmbientFrameRate;
}

void Tween::Step(Phase phase) {
    // Tested ahead of the phase, so that `apply` never touches a target that has gone.
    if (!m_Target) return Stop();
    if (phase != Phase::Tweens || m_Paused) return;
    // Time also adds up in frames that show nothing, so the next tick lands where the motion
    // should be by then.
    m_Elapsed += Time::Delta();
    const double rounds = m_Elapsed / m_Seconds;
    if (const auto tick = m_Ambient ? AmbientTick(m_AmbientEvery, m_AmbientShift) : std::nullopt) {
        if (*tick == m_AppliedTick) return;
        m_AppliedTick = *tick;
    }
    if (m_Loop != Loop::Once) {
        // After 1.25 rounds a yoyo is on its way back at 0.75, while a repeat is at 0.25 of its
        // second round.
        const double t = m_Loop == Loop::Yoyo ? 1 - std::abs(std::fmod(rounds, 2) - 1) : std::fmod(rounds, 1);
        return m_Apply(Eased(m_Ease, static_cast<float>(t)));
    }
    // Summed frame times can fall a hair short of the whole duration; the tolerance saves an extra
    // frame.
    if (rounds < 1 - 1e-5) return m_Apply(Eased(m_Ease, static_cast<float>(rounds)));

    m_Apply(1);
    // The last `apply` may itself have stopped this tween or destroyed the target, and then the
    // completion must not run.
    const bool completed = IsRunning() && m_Target;
    Stop();
    if (completed && m_OnComplete) m_OnComplete();
}

namespace tween {
namespace {

/// All ways of moving an object count as one field.
Tween& Moving(const Trackable& owner, Object& target, float seconds, std::function<void(float)> apply) {
    // The whole position is the key, so a move along x also stops a running move along y.
    return Scheduler::Get().Add<Tween>(owner, target, &target.m_Rect.position, seconds, std::move(apply));
}

Tween& AnchoredMoveAlong(int axis, const Trackable& owner, Object& target, float goal, float seconds) {
    float& coordinate = target.m_Rect.position[axis];
    return Moving(owner, target, seconds,
                  [&coordinate, from = coordinate, goal](float t) { coordinate = glm::mix(from, goal, t); });
}

}  // namespace

Tween& Progress(const Trackable& owner, float seconds, std::function<void(float)> apply) {
    return Scheduler::Get().Add<Tween>(owner, owner, nullptr, seconds, std::move(apply));
}

Tween& Move(const Trackable& owner, Object& target, Vec3 goal, float seconds) {
    return Moving(owner, target, seconds,
                  [&target, from = target.Position(), goal](float t) { target.SetPosition(glm::mix(from, goal, t)); });
}

Tween& AnchoredMoveX(const Trackable& owner, Object& target, float goal, float seconds) {
    return AnchoredMoveAlong(0, owner, target, goal, seconds);
}

Tween& AnchoredMoveY(const Trackable& owner, Object& target, float goal, float seconds) {
    return AnchoredMoveAlong(1, owner, target, goal, seconds);
}

Tween& ShakeScale(const Trackable& owner, Object& target, float seconds, float strength, int vibrato,
                  float randomness) {
    // Half a second at 10 a second makes 5 swings between 6 stops. The first and last stop are
    // zero and those between shrink from 5/5 to 2/5 of the strength. Fewer than 2 swings would
    // leave no stop away from zero.
    const int swings = std::max(2, static_cast<int>(std::lround(seconds * static_cast<float>(vibrato))));
    std::vector<Vec2> stops(swings + 1, Vec2(0));
    float degrees = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        stops[i] = Direction(degrees) * strength * static_cast<float>(swings + 1 - i) / static_cast<float>(swings);
        degrees += 180 + Random::Range(-randomness, randomness);
    }
    const auto apply = [&target, stops, swings](float t) {
        const float place = t * static_cast<float>(swings);
        // At the very end `place` equals `swings`; the cap keeps `swing + 1` within the stops and
        // lands on the final zero.
        const int swing = std::min(static_cast<int>(place), swings - 1);
        target.m_Wobble =
            glm::mix(stops[swing], stops[swing + 1], Eased(Ease::InOutQuad, place - static_cast<float>(swing)));
    };
    // Each swing is eased by itself, so the whole runs evenly; the default ease would crowd the
    // swings at the start.
    return Scheduler::Get().Add<Tween>(owner, target, nullptr, seconds, apply).SetEase(Ease::Linear);
}

}  // namespace tween
}  // namespace Quorlin

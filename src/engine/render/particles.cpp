/*
 * Emits, moves and draws sprites that stay in world space after they leave their owner.
 * `BeforeDraw` ages and moves the old particles, removes the dead, then adds the births owed for
 * time and for the distance travelled since the last frame. `Draw` changes no particle; it derives
 * fade, twinkle, size and turn from each one's age.
 */
#include "engine/render/particles.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"

namespace Quorlin {
namespace {

/// A jump across the screen must not shed a cloud.
constexpr float kMaxBirthsPerFrame = 6;
constexpr float kTwinkleSpeed = 5;

float Roll(ParticleSettings::Range range) { return Random::Range(range.low, range.high); }

}  // namespace

void ParticleSettings::ScaleBy(float factor) {
    // A density per unit length shrinks as lengths grow: at factor 2, a path twice as long sheds
    // as many particles as before.
    perUnit /= factor;
    area *= factor;
    gravity *= factor;
    for (float* length : {&size.low, &size.high, &speed.low, &speed.high}) *length *= factor;
}

bool ParticleSystem::IsLasting() const {
    constexpr float kLongerThanAnyVisit = 1e6f;
    return m_Settings.perSecond == 0 && m_Settings.perUnit == 0 && m_Settings.lifetime.low >= kLongerThanAnyVisit;
}

void ParticleSystem::StopEmitting() {
    m_Settings.perSecond = 0;
    m_Settings.perUnit = 0;
    m_Owed = 0;
}

void ParticleSystem::OnEnable() {
    m_Particles.clear();
    // Without a last position the next `BeforeDraw` gives the burst again and sheds no trail from
    // the old place.
    m_LastPosition.reset();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitAt(Owner().Position());
}

void ParticleSystem::EmitAt(Vec3 position) {
    const Vec2 way = Direction(Roll({0, 360}));
    const Vec2 heading = Direction(Roll(m_Settings.direction));
    // `area` is a diameter. The root spreads births evenly over the disc: a roll of 0.25 lands at
    // half the radius, which encloses a quarter of the area.
    m_Particles.push_back({position + Vec3(way * std::sqrt(Roll({0, 1})) * m_Settings.area / 2.0f, 0),
                           heading * Roll(m_Settings.speed), Random::Pick(m_Settings.colors), 0,
                           Roll(m_Settings.lifetime), Roll(m_Settings.size), Roll(m_Settings.angle),
                           Roll(m_Settings.spin), Roll({0, 2 * kPi})});
}

void ParticleSystem::BeforeDraw() {
    const float seconds = Time::Delta();
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity += m_Settings.gravity * seconds;
        particle.position += Vec3(particle.velocity * seconds, 0);
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const Vec3 position = Owner().Position();
    // Has to come before the exchange below, which fills `m_LastPosition`.
    if (!m_LastPosition) Emit(m_Settings.burst);
    const Vec3 from = std::exchange(m_LastPosition, position).value_or(position);
    // Fractions carry over: 30 per second at 60 frames adds 0.5 each time, so one is born every
    // other frame. Only the births from movement are capped.
    m_Owed += std::min(m_Settings.perUnit * glm::distance(from, position), kMaxBirthsPerFrame) +
              m_Settings.perSecond * seconds;
    for (; m_Owed >= 1; --m_Owed) EmitAt(glm::mix(from, position, Roll({0, 1})));
}

void ParticleSystem::Draw(const DrawScope& scope) const {
    if (!m_Settings.sprite || m_Particles.empty()) return;
    const float largest = m_Settings.size.high * std::max(1.0f, m_Settings.endScale);
    const auto texture = scope.list.TextureFor(scope, *m_Settings.sprite, largest);
    DrawScope placed = scope;
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        // Fades are fractions of the lifetime: with `fadeIn` 0.2, a life of 0.1 shows half. The
        // tiny terms turn 0 / 0 into 1 when there is no fade.
        const float presence =
            std::min({1.0f, (life + 1e-6f) / (m_Settings.fadeIn + 1e-6f), (1 - life) / (m_Settings.fadeOut + 1e-6f)});
        // Swings between 1 - `twinkle` and 1, and scales both size and alpha.
        const float pulse = 1 - m_Settings.twinkle * (1 + std::sin(particle.phase + particle.age * kTwinkleSpeed)) / 2;
        const Vec2 axis = Direction(particle.angle + particle.spin * particle.age) *
                          (particle.size * std::lerp(1.0f, m_Settings.endScale, life) * pulse);
        placed.toWorld =
            Mat4(Vec4(axis, 0, 0), Vec4(-axis.y, axis.x, 0, 0), Vec4(0, 0, 1, 0), Vec4(particle.position, 1));
        scope.list.AddTexture(placed, texture, Rect::Around({0, 0}, {1, 1}),
                              {.color = particle.color.WithAlpha(particle.color.a * presence * pulse),
                               .sorting = m_Sorting,
                               .additive = m_Settings.additive});
    }
}

}  // namespace Quorlin

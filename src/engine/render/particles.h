#pragma once

#include <optional>

#include "engine/content/picture.h"
#include "engine/core/object.h"
#include "engine/render/looks.h"

namespace Quorlin {

/// How particles are born and live. Lengths are in the units of the object: world units, or pixels under a canvas.
struct ParticleSettings {
    /// Each particle draws its own value from the range.
    struct Range {
        float low = 0, high = 0;
    };

    Sprite sprite = nullptr;
    /// Each particle takes one of these.
    std::vector<Color> colors = {kWhite};
    int burst = 0;  ///< Born at once, each time the component is enabled.
    float perSecond = 0;
    float perUnit = 0;  ///< Born for each unit that the object moves, so that a resting one costs nothing.
    Vec2 area{0, 0};    ///< Particles are born within an ellipse of this size.
    Range lifetime{0.5f, 1};
    Range size{0.2f, 0.3f};
    Range speed{0, 0};
    Range direction{0, 360};  ///< Degrees, like the next two.
    Range angle{0, 0};
    Range spin{0, 0};
    Vec2 gravity{0, 0};
    float endScale = 1;
    float fadeIn = 0;  ///< The parts of its life in which a particle comes and goes.
    float fadeOut = 0.5f;
    float twinkle = 0;  ///< How much size and brightness pulse, from 0 to 1.
    bool additive = true;

    /// Makes the whole effect larger or smaller.
    void ScaleBy(float factor);
};

/// Sheds particles, which stay where they were born when the object moves on.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings) : m_Settings(std::move(settings)) {}

    void SetStartColor(const Color& color) { m_Settings.colors = {color}; }
    void Emit(int count);
    int Count() const { return static_cast<int>(m_Particles.size()); }
    /// Whether it only ever has the particles of its burst, and they never go.
    bool IsLasting() const;
    /// No more particles are born; those there are live out their lives.
    void StopEmitting();

    ParticleSettings m_Settings;
    Sorting m_Sorting{SortingLayer::Effects, 0};

private:
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        Color color;
        float age, lifetime, size, angle, spin, phase;
    };
    void OnEnable() override;
    void BeforeDraw() override;
    void Draw(const DrawScope& scope) const override;
    void EmitAt(Vec3 position);

    std::vector<Particle> m_Particles;
    std::optional<Vec3> m_LastPosition;
    float m_Owed = 0;
};

}  // namespace Quorlin

/*
 * Checks that a picture baked from a particle effect looks like the live effect, for normal and
 * additive blending, by comparing a shot of each in a small window.
 */
#include "engine/render/baked_picture.h"
#include "engine/render/particles.h"
#include "frame/kit/screens.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

class BakedPictureTest : public AppTest {
protected:
    void SetUp() override {
        m_WindowSize = {270, 480};
        Build([](Scene& scene) { kit::AddMainCamera(scene, 8); });
        Play().GetApp().GetEngine().m_Draws = true;
    }
};

TEST_F(BakedPictureTest, LooksLikeWhatItWasBakedFrom) {
    for (const bool additive : {false, true}) {
        SCOPED_TRACE(additive);
        ParticleSettings settings{.sprite = LoadSprite("Particles/Star"),
                                  .colors = {Color::Hex(0xffa52b), Color::Hex(0x5cb8ff).WithAlpha(0.6f)},
                                  .burst = 40,
                                  .area = {6, 10},
                                  .lifetime = {1e9f, 1e9f},
                                  .size = {0.4f, 1.2f},
                                  .angle = {0, 360},
                                  .additive = additive};
        // The effect stands off the origin while the picture is added without an offset, so baking
        // has to keep the effect's place.
        Object& effect = World::Root().AddChild("Effect", Vec3{0.5f, -1, 0});
        auto& sparkles = effect.Add<ParticleSystem>(settings);
        Play().Frame();
        const Bitmap live = Play().Shot();

        auto& baked = World::Root().AddChild("Baked").Add<BakedPicture>();
        baked.Bake(std::vector<const Component*>{&sparkles});
        sparkles.SetEnabled(false);
        Play().Frame();
        EXPECT_LE(Difference(live, Play().Shot()), 3);
        effect.Destroy();
        baked.Owner().Destroy();
        // Destroy takes effect later, so this frame clears both objects before the next pass takes
        // its live shot.
        Play().Frame();
    }
}

}  // namespace
}  // namespace Quorlin

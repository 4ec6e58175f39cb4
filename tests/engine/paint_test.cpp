/*
 * Dabs a half-transparent brush on a half-opaque sprite and reads the coat's alpha to see where
 * paint lands, adds up and is undone.
 */
#include "engine/paint/paint_manager.h"
#include "frame/kit/screens.h"
#include "support/app_test_fixture.h"

namespace Quorlin {
namespace {

using PaintTest = AppTest;

TEST_F(PaintTest, DabsBlendWhereTheSpriteIsOpaqueAndCanBeUndone) {
    // One unit square, of which the upper half is opaque; at this camera size its pixels are the screen's.
    Bitmap shape({100, 100});
    shape.Overlay(Bitmap({100, 50}, {0, 0, 0, 255}), {0, 0});
    Build([&](Scene& scene) {
        kit::AddMainCamera(scene, 9.6f);
        Object& picture = scene.Add("Picture");
        picture.Add<SpriteRenderer>(Picture::FromBitmap("Shape", shape));
        picture.Add<PaintManager>().m_InputEnabled = false;
    });
    auto& paint = The<PaintManager>();
    paint.SetBrushTexture(Picture::FromBitmap("Brush", Bitmap({80, 80}, {255, 255, 255, 128})));
    paint.m_BrushSize = 0.5f;
    paint.m_BrushColor = {0, 1, 0, 1};
    const auto dab = [&] {
        paint.PointerDown();
        // The point is 40 right of and 5 above the centre, pixel (90, 45) of the picture. The
        // brush is 40 wide, so it covers x 70 to 110 and y 25 to 65.
        paint.PointerHeld({580, 965});
        paint.PointerUp();
    };
    // No object is set yet, so this dab must leave nothing.
    dab();
    paint.SetObjectForPainting(Named("Picture"));
    dab();
    dab();
    // Two dabs make 128 + 127 * 128 / 255 = 192; a third would give more.
    EXPECT_EQ(paint.Coat().At(75, 30), (Rgba{0, 255, 0, 192}));
    for (const Size bare : {Size{65, 30}, Size{75, 20}, Size{75, 55}}) EXPECT_EQ(paint.Coat().At(bare.x, bare.y).a, 0);
    paint.Undo();
    EXPECT_EQ(paint.Coat().At(75, 30).a, 128);
}

}  // namespace
}  // namespace Quorlin

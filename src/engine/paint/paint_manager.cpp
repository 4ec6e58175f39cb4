/*
 * Turns a held pointer into paint on a sprite. Update maps input to PointerDown, PointerHeld and
 * PointerUp; a drag becomes a row of dabs, which DabAt blends into m_Paint. Show then copies the
 * changed rectangle through m_Mask into m_Coat, the picture that is drawn. m_Paint itself stays
 * unmasked and is what Undo restores. SetObjectForPainting has to come first, since it creates
 * these bitmaps.
 */
#include "engine/paint/paint_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace Quorlin {
namespace {

/// Between the dabs of a drag, as a part of the brush's width.
constexpr float kDabSpacing = 0.2f;

// At least 1, so a brush scaled to almost nothing still has a size to be rasterised at.
int LongSide(Vec2 size) { return std::max(1, static_cast<int>(std::lround(std::max(size.x, size.y)))); }

// Multiplies two fractions stored as 0 to 255 and rounds to the nearest: 128 and 128 give (16384 +
// 127) / 255 = 64, and 255 leaves the other value as it is.
uint8_t Times(int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace

void PaintManager::SetObjectForPainting(Object& object) {
    const auto* renderer = object.Get<SpriteRenderer>();
    if (!renderer || !renderer->m_Sprite) return;
    m_Surface = object;
    const Picture& picture = *renderer->m_Sprite;
    m_Mask = picture.IsDrawing() ? picture.Rasterise(LongSide(picture.PixelSize())) : picture.Pixels();
    m_Paint = Bitmap(m_Mask.Dimensions());
    m_Coat = Picture::FromBitmap("Paint", m_Paint);
    object.AddChild("Paint").Add<SpriteRenderer>(m_Coat,
                                                 Sorting{renderer->m_Sorting.layer, renderer->m_Sorting.order + 1});
}

void PaintManager::Update() {
    if (!m_InputEnabled || !Input::PointerHeld() || EventSystem::IsPointerOver({Layer::UI})) return PointerUp();
    if (Input::PointerWentDown()) PointerDown();
    PointerHeld(Input::PointerPosition());
}

void PaintManager::PointerDown() {
    m_LastDab.reset();
    // Update calls PointerHeld after this, so the copy is taken before the first dab of the
    // stroke. The next press overwrites it, which leaves one step to undo.
    if (m_RecordsStates && IsInitialized()) m_RecordedPaint = m_Paint;
}

void PaintManager::PointerHeld(Vec2 screenPosition) {
    if (!IsInitialized() || !m_Surface || !m_BrushTexture) return;
    const Vec2 size = m_Paint.Dimensions();
    const Vec2 local = Apply(Inverse2D(m_Surface->LocalToWorld()), Vec2(Camera::Main().ScreenToWorld(screenPosition)));
    // The object's origin is the middle of the bitmap, and rows count downwards, hence the negated
    // y. Local (0, 0) falls on pixel (50, 50) of a 100 by 100 bitmap.
    const Vec2 pixel = size / 2.0f + Vec2{local.x, -local.y} * Picture::kPixelsPerUnit;
    // A sprite that is scaled to nothing, or nearly, puts the pointer endlessly far away.
    const auto width = static_cast<float>(Dab().Width());
    // The margin of one dab lets a brush centred just outside still paint the edge. Beyond it the
    // stroke ends, so coming back does not draw a line across.
    if (!Rect{{0, 0}, size}.Grown(width).Contains(pixel)) return PointerUp();

    const std::optional<Vec2> from = std::exchange(m_LastDab, pixel);
    if (!from) return DabAt(pixel);
    // With a width of 20 the spacing is 4, so a move of 10 pixels gives ceil(2.5) = 3 dabs, at
    // 1/3, 2/3 and the end. The start was painted last time. A pointer at rest gives 0 dabs, so
    // translucent paint does not build up and nothing is divided by 0.
    const float dabs = std::ceil(glm::distance(*from, pixel) / (width * kDabSpacing));
    for (int i = 1; i <= static_cast<int>(dabs); ++i) DabAt(glm::mix(*from, pixel, static_cast<float>(i) / dabs));
}

const Bitmap& PaintManager::Dab() {
    const std::pair source{m_BrushTexture->Revision(), LongSide(m_BrushTexture->PixelSize() * m_BrushSize)};
    // The exchange stores the new key while comparing it with the old one, so the brush is
    // rasterised again only when its revision or pixel size differs.
    if (std::exchange(m_DabSource, source) != source) m_Dab = m_BrushTexture->Rasterise(source.second);
    return m_Dab;
}

void PaintManager::DabAt(Vec2 center) {
    const Bitmap& dab = Dab();
    const Size corner = Size(glm::round(center)) - dab.Dimensions() / 2;
    // Clips the dab to the bitmap. If it lies wholly outside, `from` is not below `to` on some
    // axis, and the loops here and in Show do nothing.
    const Size from = glm::max(corner, 0), to = glm::min(corner + dab.Dimensions(), m_Paint.Dimensions());
    const Vec4 color = ToPremultiplied(m_BrushColor.ToRgba());
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const int cover = dab.At(x - corner.x, y - corner.y).a;
            if (cover == 0) continue;
            Rgba& paint = m_Paint.At(x, y);
            if (m_Tool == Tool::Erase) {
                paint.a = Times(paint.a, 255 - cover);
            } else {
                const Vec4 laid = color * (static_cast<float>(cover) / 255);
                // Lays the dab over the old paint, whose share is what the dab's opacity leaves.
                // Blending premultiplied values keeps the colour of fully transparent pixels from
                // bleeding in.
                paint = FromPremultiplied(laid + ToPremultiplied(paint) * (1 - laid.a));
            }
        }
    }
    Show(from, to);
}

void PaintManager::Fill(const Color& color) {
    if (!IsInitialized()) return;
    std::ranges::fill(m_Paint.Pixels(), color.ToRgba());
    Show({0, 0}, m_Paint.Dimensions());
}

void PaintManager::Undo() {
    if (!m_RecordedPaint) return;
    m_Paint = *std::exchange(m_RecordedPaint, std::nullopt);
    Show({0, 0}, m_Paint.Dimensions());
}

void PaintManager::Show(Size from, Size to) {
    Bitmap& coat = m_Coat->Edit();
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            // Starts from m_Paint again instead of the coat's old value, so showing an area
            // repeatedly does not apply the mask twice.
            Rgba& pixel = coat.At(x, y) = m_Paint.At(x, y);
            pixel.a = Times(pixel.a, m_Mask.At(x, y).a);
        }
    }
}

}  // namespace Quorlin

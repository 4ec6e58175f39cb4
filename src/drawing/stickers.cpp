/*
 * Makes stickers from a template, moves them under the fingers and turns them into records and
 * back. `Place` instantiates the template, and `Dress` then gives the sticker its picture, size
 * and number. Two orders exist side by side: the sorting order, fixed by `Dress`, says what is
 * drawn on top, while the child order changes with each touch and says which sticker
 * `DeleteSticker` takes.
 */
#include "drawing/stickers.h"

#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "frame/common/widgets.h"

namespace Quorlin {

Template StickerHandler::MakeTemplate(float smallest, float largest) {
    return {"Sticker", [=](Object& sticker) {
                constexpr ShapeStyle kFrame{
                    .edge = theme::kText.WithAlpha(0.8f), .edgeWidth = 0.07f, .radius = 0.6f, .glow = 0.2f};
                sticker.m_Layer = Layer::Stickers;
                sticker.m_Tag = "Stickers";
                // The picture is empty until `Dress` sets it, along with the sizes of the collider
                // and the frame.
                sticker.Add<SpriteRenderer>(nullptr, Sorting{SortingLayer::Foreground});
                sticker.Add<BoxCollider2D>();
                auto& handler = sticker.Add<StickerHandler>();
                handler.m_minStickerScale = Vec3(smallest);
                handler.m_maxStickerScale = Vec3(largest);
                handler.m_Frame = sticker.AddChild("Frame");
                handler.m_Frame->m_Layer = Layer::Default;
                handler.m_Frame->Add<ShapeRenderer>(Vec2(1), kFrame, Sorting{SortingLayer::Effects});
                handler.m_Frame->SetActive(false);
            }};
}

Object& StickerHandler::Place(const Template& prefab, Object& holder, const StickerData& record) {
    Object& sticker = prefab.Instantiate(record.position, &holder);
    sticker.m_Scale = record.scale;
    // The count already includes the new sticker, so numbers start at 1.
    sticker.Get<StickerHandler>()->Dress(record.spriteName, holder.ChildCount());
    return sticker;
}

std::vector<StickerData> StickerHandler::RecordsUnder(const Object& holder) {
    // Bottom first, as they are drawn: a restore numbers them in this order, and the same one is on top again.
    std::vector<const Object*> stickers;
    for (const auto& sticker : holder.Children()) stickers.push_back(sticker.Get());
    // Sorted by number, as touches reshuffle the children. Numbers can repeat: if sticker 1 of
    // three is deleted, the next one added is 3 again, and the stable sort leaves those two in
    // child order.
    std::ranges::stable_sort(stickers, {},
                             [](const Object* sticker) { return sticker->Get<SpriteRenderer>()->m_Sorting.order; });
    std::vector<StickerData> records;
    records.reserve(stickers.size());
    for (const Object* sticker : stickers) {
        records.push_back({sticker->Get<StickerHandler>()->m_StickerName, sticker->Position(), sticker->m_Scale});
    }
    return records;
}

void StickerHandler::Dress(const std::string& stickerName, int number) {
    m_StickerName = stickerName;
    Owner().m_Name = fmt::format("{}_{}", stickerName, number);
    auto& picture = *Owner().Get<SpriteRenderer>();
    picture.m_Sprite = Catalogue::Get().LoadListedSprite("Stickers/" + stickerName);
    picture.m_Sorting.order = number;
    // Needs the sprite set above, whose bounds give the touch area and the frame their size.
    Owner().Get<BoxCollider2D>()->m_Size = m_Frame->Get<ShapeRenderer>()->m_Size = picture.Bounds().Extent();
}

void StickerHandler::OnPointerDown(const PointerEvent& event) {
    // The first finger down holds the sticker; a second one leaves the grip alone.
    if (!m_Finger) {
        m_Finger = event.finger;
        m_offSet = Owner().Position() - Camera::Main().ScreenToWorld(event.position);
    }
    m_Frame->SetActive(true);
    Owner().SetAsLastSibling();
}

void StickerHandler::OnPointerHeld(const PointerEvent& event) {
    if (m_Finger != event.finger) return;
    const Vec2 underFinger = Camera::Main().ScreenToWorld(event.position);
    // With one touch the sticker follows the finger at the offset taken on pressing; with two,
    // `Follow` handles the pinch; with more it stays where it is.
    if (Input::TouchCount() == 1) return Owner().SetPosition(underFinger + m_offSet);
    if (Input::TouchCount() == 2) Follow(Owner());
    // The grip follows the finger through a pinch, so that the sticker does not jump when the other one lifts.
    m_offSet = Vec2(Owner().Position()) - underFinger;
}

void StickerHandler::OnPointerUp(const PointerEvent& event) {
    constexpr float kFrameSeconds = 2;
    if (m_Finger != event.finger) return;
    m_Finger.reset();
    CallLater(*this, kFrameSeconds, [this] { m_Frame->SetActive(false); });
}

void StickerBoard::AddSticker(const std::string& stickerName) {
    if (Count() < kMaxStickers) Restore({stickerName, {0, 0, 0}, Vec3(0.5f)});
}

void StickerBoard::DeleteSticker() {
    if (Count() > 0) Owner().Child(Count() - 1).DestroyNow();
}

}  // namespace Quorlin

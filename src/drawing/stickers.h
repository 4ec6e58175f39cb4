#pragma once

#include "drawing/page_file.h"
#include "engine/ui/event_system.h"
#include "frame/ui/zoom.h"

namespace Quorlin {

/// Lets one finger drag its sticker and two fingers scale it.
class StickerHandler : public Component, public PointerListener, public PinchScaler {
public:
    /// A sprite on the stickers' layer with this handler and a selection frame. The limits are uniform scales.
    static Template MakeTemplate(float smallest, float largest);

    /// Makes a sticker as the last child of `holder`, named and sorted by its number among them.
    static Object& Place(const Template& prefab, Object& holder, const StickerData& record);
    static std::vector<StickerData> RecordsUnder(const Object& holder);

    void DeleteSticker() { Owner().Destroy(); }

private:
    void Dress(const std::string& stickerName, int number);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHeld(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    std::string m_StickerName;
    Handle<Object> m_Frame;
    /// The finger whose press began on the sticker, and where on it.
    std::optional<int> m_Finger;
    Vec2 m_offSet{0, 0};
};

/// The stickers of a page; it sits on the "Sticker Holder", whose children they are.
class StickerBoard : public Component {
public:
    static constexpr int kMaxStickers = 50;

    int Count() const { return Owner().ChildCount(); }
    /// In the middle of the page, unless the page is full.
    void AddSticker(const std::string& stickerName);
    /// The one that was touched or added last.
    void DeleteSticker();

    std::vector<StickerData> Records() const { return StickerHandler::RecordsUnder(Owner()); }
    void Restore(const StickerData& record) { StickerHandler::Place(m_StickerPrefab, Owner(), record); }

private:
    Template m_StickerPrefab = StickerHandler::MakeTemplate(0.2f, 1.8f);
};

}  // namespace Quorlin

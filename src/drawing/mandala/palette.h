#pragma once

#include "drawing/mandala/line_creation_manager.h"
#include "drawing/mandala/spiral_line_manager.h"
#include "engine/core/item_list.h"
#include "engine/physics/rigidbody.h"

namespace Quorlin {

class ColorButtonDataHolder;

/// The selector: a trigger that hands the brush of the nearest swatch that touches it to the scene's pens.
class ColorSelectionHandler : public Component, public ContactListener {
public:
    static constexpr const char* kSwatchTag = "Color";

    void UpdateColor();
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

    std::vector<Handle<ColorButtonDataHolder>> ActiveCols;
    bool isSpiralLevel = false;

private:
    void Start() override;

    Handle<LineCreationManager> lineMang;
    Handle<SpiralLineManager> spiralLine;
};

/// The column of swatches, its children, which can be dragged and wraps round at its limits. It may show only a
/// window of them: the others are hidden, and so cannot be touched, until a drag or a glide brings them in.
class CustomScrollManager : public MobileInputs, public ItemList {
public:
    void OnTapped(const TouchData& touch) override;
    void OnTapMove(const TouchData& touch) override;
    void OnTapStay(const TouchData&) override {}
    void OnTapEnd(const TouchData& touch) override;

    void ScrollObject(const TouchData& touch);
    /// Moves the swatches up by `step` in their order, as far as the first that wraps.
    void MoveSwatches(float step);
    /// Takes a swatch that is beyond a limit to the other end, and says whether it did.
    bool CheckChildDist(Object& swatch);
    void SetSwatchesTouchable(bool touchable);
    /// Whether the latest touch dragged the column, and so was no tap.
    bool WasDragged() const { return m_Dragged; }

    /// Shows only the swatches whose middle lies between these two heights in the column.
    void ShowOnly(float top, float bottom);
    /// How far inside the window a swatch at this height in the column is; at 0 or less it is hidden.
    float RoomInWindow(float y) const { return std::min(m_ShownTop - y, y - m_ShownBottom); }
    /// Drags the column, at once, until the swatch is wholly in the window.
    void Reveal(const Object& swatch) override;

    bool CanScroll = false;         ///< Set by a button's press, until the release.
    bool isScrollingColor = false;  ///< A swatch is gliding.
    bool SnapScroll = false;
    bool UseLocalAxis = false;
    float SnapAmmount = 1;
    float scrollSenstivity = 1;  ///< Units a second, without `SnapScroll`.
    float ChildSpacing = 1;
    float topScrollLimit = 2;
    float bottomScrollLimit = -2;
    float scrollDragDist = 4;  ///< Pixels.

private:
    void Start() override;
    void LateUpdate() override { HideOutsideWindow(); }
    void HideOutsideWindow();
    bool TakesTouches() const { return CanScroll && !isScrollingColor; }
    Vec3 PlaceOf(const Object& swatch) const { return UseLocalAxis ? swatch.LocalPosition() : swatch.Position(); }
    void Place(Object& swatch, Vec3 place) const;

    Vec3 tempTouchPos{0, 0, 0};
    Handle<ColorSelectionHandler> colMang;
    float m_PressY = 0;
    bool m_Dragged = false;
    float m_ShownTop = std::numeric_limits<float>::infinity();
    float m_ShownBottom = -std::numeric_limits<float>::infinity();
};

/// A swatch, beside its `ButtonInputManager`. A tap glides the column until it is at the selector; nothing can be
/// drawn or dragged meanwhile.
class ColorButtonDataHolder : public Component {
public:
    static constexpr const char* kPalletTag = "Pallet";

    void OnTapLeft();
    void SetTrack(bool track);

    StrokeFilters::StrokeHolder Holder;
    /// Units a second. From 10 on, a step can jump over the selection point.
    float scrollTraceSpeed = 2;
    float scrollTarget = 0;  ///< The selection point's y in the column.

private:
    void Start() override;
    void FixedUpdate() override;
    void SetGliding(bool gliding);
    float Residual() const { return Owner().LocalPosition().y - scrollTarget; }

    bool isTracking = false;
    float dir = 1;
    Handle<CustomScrollManager> scrollMang;
    Handle<Collider2D> palletButton;
    Handle<LineCreationManager> lineMang;
};

}  // namespace Quorlin

/*
 * Runs a looping column of colour swatches and gives the chosen swatch's brush to the drawing. A
 * drag moves the column in steps, and a swatch that passes one end comes back at the other.
 * ColorSelectionHandler collects the swatches that touch its collider and applies the brush of the
 * nearest. A tap on a swatch makes the column glide until that swatch has arrived; drawing and
 * further taps are blocked meanwhile.
 */
#include "drawing/mandala/palette.h"

#include "drawing/input/button_input_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Quorlin {

void ColorSelectionHandler::Start() {
    lineMang = World::FindComponent<LineCreationManager>();
    spiralLine = World::FindComponent<SpiralLineManager>();
}

void ColorSelectionHandler::OnTriggerEnter(Collider2D& other) {
    if (other.Owner().m_Tag != kSwatchTag) return;
    ActiveCols.emplace_back(other.Owner().Get<ColorButtonDataHolder>());
    UpdateColor();
}

void ColorSelectionHandler::OnTriggerExit(Collider2D& other) {
    if (other.Owner().m_Tag != kSwatchTag) return;
    std::erase(ActiveCols, Handle(other.Owner().Get<ColorButtonDataHolder>()));
    UpdateColor();
}

void ColorSelectionHandler::UpdateColor() {
    // Handles of destroyed swatches have to go before the sort reads their positions.
    std::erase_if(ActiveCols, [](const auto& swatch) { return !swatch; });
    if (ActiveCols.empty()) return;
    // Stable, so that at equal distances the swatch that was in front stays chosen.
    std::ranges::stable_sort(ActiveCols, {}, [this](const auto& swatch) {
        return glm::distance(Owner().Position(), swatch->Owner().Position());
    });
    const auto& brush = ActiveCols.front()->Holder;
    isSpiralLevel ? spiralLine->SetBrush(brush) : lineMang->SetBrush(brush);
}

void CustomScrollManager::Start() {
    MobileInputs::Start();
    colMang = World::FindComponent<ColorSelectionHandler>();
}

void CustomScrollManager::OnTapped(const TouchData& touch) {
    // Noted for every press, because the button that allows scrolling may hear of this one later.
    tempTouchPos = touch.TouchPosition;
    m_PressY = tempTouchPos.y;
    m_Dragged = false;
    if (TakesTouches()) SetSwatchesTouchable(false);
}

void CustomScrollManager::OnTapMove(const TouchData& touch) {
    if (TakesTouches()) ScrollObject(touch);
}

void CustomScrollManager::OnTapEnd(const TouchData&) {
    if (!TakesTouches()) return;
    // Scrolling is allowed for one touch; the next has to be allowed anew.
    CanScroll = false;
    SetSwatchesTouchable(true);
}

void CustomScrollManager::ScrollObject(const TouchData& touch) {
    constexpr float kSlideOfATap = 30;
    const float rise = touch.TouchPosition.y - tempTouchPos.y;
    // Small moves add up, because during a drag tempTouchPos changes only when a step is taken:
    // with a limit of 5, a finger that rises 2 a frame causes a step at 6.
    if (std::abs(rise) <= scrollDragDist) return;
    m_Dragged |= std::abs(touch.TouchPosition.y - m_PressY) > kSlideOfATap;
    MoveSwatches(std::copysign(SnapScroll ? SnapAmmount : scrollSenstivity * Time::Delta(), rise));
    tempTouchPos = touch.TouchPosition;
    // Swatches that stay inside the trigger raise no event, yet their distances have changed.
    if (colMang) colMang->UpdateColor();
}

void CustomScrollManager::MoveSwatches(float step) {
    for (const auto& swatch : Owner().Children()) {
        Place(*swatch, PlaceOf(*swatch) + Vec3{0, step, 0});
        // The wrap has reordered the children being walked, so the rest wait for the next step.
        if (CheckChildDist(*swatch)) return;
    }
}

bool CustomScrollManager::CheckChildDist(Object& swatch) {
    const float y = PlaceOf(swatch).y;
    const bool above = y > topScrollLimit;
    if (!above && y >= bottomScrollLimit) return false;
    // The first child is the top one: with a spacing of 2, a swatch past the top goes 2 below the
    // last child and becomes the last itself.
    const int end = above ? Owner().ChildCount() - 1 : 0;
    Place(swatch, PlaceOf(Owner().Child(end)) + Vec3{0, above ? -ChildSpacing : ChildSpacing, 0});
    swatch.SetSiblingIndex(end);
    return true;
}

void CustomScrollManager::Place(Object& swatch, Vec3 place) const {
    UseLocalAxis ? swatch.SetLocalPosition(place) : swatch.SetPosition(place);
}

void CustomScrollManager::ShowOnly(float top, float bottom) {
    m_ShownTop = top;
    m_ShownBottom = bottom;
    HideOutsideWindow();
}

void CustomScrollManager::HideOutsideWindow() {
    for (const auto& swatch : Owner().Children()) swatch->SetActive(RoomInWindow(swatch->LocalPosition().y) > 0);
}

void CustomScrollManager::Reveal(const Object& swatch) {
    if (swatch.Parent() != &Owner()) return;
    // In steps of a drag, so that the swatches keep their order round the loop, towards the window's middle, and at
    // most twice round it.
    constexpr float kStepsPerSwatch = 4, kSlack = 0.01f;
    // Half the spacing, or half the window if that is less: a spacing of 2 in a window 6 high
    // gives 0.99, approached in steps of 0.5.
    const float wholly = std::min(ChildSpacing / 2, (m_ShownTop - m_ShownBottom) / 2) - kSlack;
    const float step = ChildSpacing / kStepsPerSwatch;
    for (int steps = 2 * static_cast<int>(kStepsPerSwatch) * Owner().ChildCount();
         steps > 0 && RoomInWindow(swatch.LocalPosition().y) < wholly; --steps) {
        MoveSwatches(swatch.LocalPosition().y > (m_ShownTop + m_ShownBottom) / 2 ? -step : step);
    }
    HideOutsideWindow();
    if (colMang) colMang->UpdateColor();
}

void CustomScrollManager::SetSwatchesTouchable(bool touchable) {
    for (const auto& swatch : Owner().Children()) {
        if (auto* collider = swatch->Get<Collider2D>()) collider->SetEnabled(touchable);
    }
}

void ColorButtonDataHolder::Start() {
    scrollMang = World::FindComponent<CustomScrollManager>();
    lineMang = World::FindComponent<LineCreationManager>();
    if (const Object* pallet = World::FindWithTag(kPalletTag)) palletButton = pallet->Get<Collider2D>();
    Owner().Get<ButtonInputManager>()->OnLeft.Subscribe(*this, &ColorButtonDataHolder::OnTapLeft);
}

void ColorButtonDataHolder::OnTapLeft() {
    // The end of a drag is not a choice of colour, and only one glide runs at a time.
    if (!scrollMang->WasDragged() && !scrollMang->isScrollingColor) SetGliding(true);
}

void ColorButtonDataHolder::SetTrack(bool track) {
    isTracking = track;
    dir = Residual() > 0 ? -1 : 1;
    scrollMang->SetSwatchesTouchable(!track);
}

// Sets and lifts the locks of a glide together, so a glide must also end here, or drawing stays
// off.
void ColorButtonDataHolder::SetGliding(bool gliding) {
    SetTrack(gliding);
    scrollMang->isScrollingColor = gliding;
    if (lineMang) lineMang->CanDraw = !gliding;
    if (palletButton) palletButton->SetEnabled(!gliding);
}

void ColorButtonDataHolder::FixedUpdate() {
    constexpr float kArrived = 0.1f;
    if (!isTracking) return;
    const float residual = Residual();
    // Steps shorter than 0.2 cannot leap over the band in which the swatch counts as arrived.
    if (std::abs(residual) >= kArrived) return scrollMang->MoveSwatches(dir * scrollTraceSpeed * Time::kFixedDelta);
    // The whole column moves by the one value read before the loop, so the spacing stays even.
    for (const auto& swatch : Owner().Parent()->Children()) {
        swatch->SetLocalPosition(swatch->LocalPosition() + Vec3{0, residual, 0});
    }
    scrollMang->CanScroll = false;
    SetGliding(false);
}

}  // namespace Quorlin

/*
 * Builds the promotion panel as a hidden tree of objects and hands its parts to the scroll
 * manager. Panel and card both start inactive: activating the panel sets the manager going, which
 * shows the card once the tiles are in it. The manager sits on the panel itself because it slides
 * its own object.
 */
#include "plugin/crosspromo/more_apps_panel.h"

#include "common/widgets.h"
#include "plugin/crosspromo/moresapp_scroll_manager.h"

namespace Quorlin {
namespace {

// The hidden position comes to -330 - 70 = -400, and the slide ends at 0.
constexpr float kHeight = 330;
/// Enough to keep the card's glow out of sight too.
constexpr float kHiddenY = -kHeight - 70;
constexpr float kTileSize = 200;

// The scroll manager looks up this button and picture on every tile it makes, so both must stay.
void BuildTile(Object& tile) {
    constexpr float kRadius = 30, kInset = 13;
    tile.Add<Panel>(kit::NeonStyle(theme::EdgeColor(tile.SiblingIndex()), kRadius));
    tile.Add<Button>();
    kit::AddImage(tile, "Picture", Anchors::Fill(kInset), nullptr);
}

}  // namespace

Object& AddMoreAppsPanel(Object& uiParent) {
    Object& panel = uiParent.AddChild("MoreAppsPanel", Anchors::Bottom(kHeight, kHiddenY));
    panel.SetActive(false);
    Object& card = kit::AddCard(panel, "Card", Anchors::Fill(24, 20, 24, 0), theme::kQuietEdge);
    card.SetActive(false);
    kit::AddLabel(card, "Caption", Anchors::Top(48, 14, 52), "More of our apps  ·  Ad", 32, TextAlign::Left);
    const auto& list =
        kit::AddScrollList(card, "Apps", Anchors::Fill(16, 8, 16, 54), Axis::Horizontal, Vec2(kTileSize), {32, 0});

    auto& manager = panel.Add<ScrollableMoreapps::MoresappScrollManager>();
    manager.m_moreAppPanel = card;
    manager.m_moreAppPrefab = Template("MoreApp", Anchors::Centered(Vec2(kTileSize)), BuildTile);
    manager.m_contentTransform = list.Content();
    return panel;
}

}  // namespace Quorlin

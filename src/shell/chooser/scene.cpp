/*
 * Builds the chooser's scene from the activity table: a header with a back button, rows of tiles
 * and the two installation dialogs. The chooser component is created first, because the buttons
 * subscribe to it and the builders fill its handles as they go. After that the scene runs on
 * clicks: main tiles call the chooser with their name, while extras carry a component of their
 * own.
 */
#include "shell/chooser/activities.h"
#include "shell/chooser/category_selection_screen.h"
#include "shell/menu_layout.h"
#include "shell/scenes.h"

namespace Quorlin {
namespace {

constexpr size_t kColumns = 2;

void AddTile(Object& row, const Activity& activity, const Color& edge, CategorySelectionScreen& chooser) {
    Object& card = kit::AddCard(row, std::string(activity.name), {}, edge);
    kit::AddImage(card, "Picture", Anchors::Fill(24, 96, 24, 20), LoadSprite(fmt::format("Tiles/{}", activity.name)));
    kit::AddLabel(card, "Caption", Anchors::Bottom(70, 26, 20), std::string(activity.caption), 46);
    auto& click = card.Add<Button>().m_OnClick;
    if (activity.IsExtra()) {
        click.Subscribe(card.Add<ExtraActivityTile>(activity), &ExtraActivityTile::Open);
    } else {
        // SelectCategory shakes the card through this handle, so it has to be set before the tile
        // can be tapped.
        chooser.SetTile(activity, card);
        // The captured reference stays valid because the activities lie in a constant table that
        // lives as long as the program.
        click.Subscribe(chooser, [&chooser, &activity] { chooser.SelectCategory(activity.name); });
    }
}

void AddTiles(Object& panel, CategorySelectionScreen& chooser) {
    constexpr float kTallestTile = 480;
    const float width = menu::TileWidth(kColumns);
    // A tile is square up to a width of 480 and only gets wider from there: a width of 500 gives
    // 500 by 480.
    const Vec2 cell{width, std::min(width, kTallestTile)};
    Object& rows = menu::AddList(panel, menu::kHeaderHeight, {0, cell.y}, 1).Content();
    for (size_t first = 0; first < kActivities.size(); first += kColumns) {
        Object& row = rows.AddChild("Row", Anchors());
        row.Add<LayoutGroup>(Axis::Horizontal, cell, Vec2(menu::kTileGap));
        // The bound lets the last row hold a single tile when the table's length is odd; 16
        // activities make 8 full rows.
        for (size_t i = first; i < std::min(first + kColumns, kActivities.size()); ++i)
            AddTile(row, kActivities[i], theme::EdgeColor(static_cast<int>(i)), chooser);
    }
}

void AddInstallPanels(Object& canvas, CategorySelectionScreen& chooser) {
    const kit::Dialog question = kit::AddDialog(canvas, "ARInstallPermissionPanel", {740, 800});
    question.AddMessage("Download", "Air drawing needs an extra download.\nInstall it?");
    Button& yes = question.AddYes();
    Button& no = question.AddNo();
    yes.m_OnClick.Subscribe(chooser, &CategorySelectionScreen::InstallARCore);
    no.m_OnClick.Subscribe(chooser, &CategorySelectionScreen::CloseARPopup);
    // The chooser switches the veil on and off but scales only the card, so it needs both handles.
    chooser.m_ARInstallPermissionPanel = question.veil;
    chooser.m_ARInstallPermissionPopup = question.card;
    chooser.m_ARYesButton = yes.Owner();
    chooser.m_ARNoButton = no.Owner();

    const kit::Dialog wait = kit::AddDialog(canvas, "ARPleaseWaitPanel", {700, 480});
    wait.AddMessage("Download", "Please wait...").Owner().m_Rect = Anchors::Bottom(120, 70, 50);
    wait.AddClose().m_OnClick.Subscribe(chooser, &CategorySelectionScreen::ClosePleaseWaitPopup);
    chooser.m_ARPleaseWaitPanel = wait.veil;
}

}  // namespace

void BuildChooserScene(Scene& scene) {
    const menu::Page page(scene);
    auto& chooser = page.controller.Add<CategorySelectionScreen>();
    Object& panel = page.AddLoweringPanel("Panel");
    chooser.panel = panel;
    Button& back = menu::AddHeader(panel, "Let’s draw!");
    back.m_OnClick.Subscribe(chooser, &CategorySelectionScreen::BackButtonPressed);
    chooser.m_BackButton = back.Owner();
    AddTiles(panel, chooser);
    AddInstallPanels(page.canvas, chooser);
}

}  // namespace Quorlin

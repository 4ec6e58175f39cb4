/*
 * Builds the chooser's scene from a tile table of its own: a header, rows of two tiles, and the
 * dialogs that ask for and wait on the AR installation. Tiles are shown according to the scenes
 * that exist, so a build with fewer scenes gets a shorter chooser. The chooser component comes
 * first, since tiles, buttons and dialogs are all wired to it while they are built.
 */
#include "shell/category_selection_screen.h"
#include "shell/menu_layout.h"
#include "shell/scenes.h"

namespace Quorlin {
namespace {

constexpr size_t kColumns = 2;

// One entry of the tile table. The name does three jobs: it names the card, picks the picture
// under "Tiles/", and for a tile without `extraOpens` is the string given to the chooser.
struct Tile {
    const char* name;
    const char* caption;
    const char* scene;                 ///< The activity's own; without it there is no tile.
    const char* extraOpens = nullptr;  ///< For the tiles that the chooser does not count.
};

// Without AR the balloons move up beside "Trail" in place of "AR", and their own row goes.
constexpr std::array<Tile, 16> kTiles{{
    {"Blank", "Doodle", AppData::GameScene},
    {"ColoringPages", "Colouring", AppData::GameScene},
    {"MagicalColoringPages", "Magic pages", AppData::GameScene},
    {"DrawAndDrive", "Draw & drive", AppData::CarDesign},
    {"Vozizovi", "Vozizovi", AppData::Vozizovi},
    {"SpiralMandala", "Spin art", AppData::GameScene},
    {"Linescene", "Dots", AppData::Linescene},
    {"WiggelLine", "Wiggles", AppData::WiggelLine},
    {"Trail", "Sparkles", AppData::TrailSelectionScreen},
    {"AR", "Air drawing", AppData::ARScene},
    {"GridMultiDraw", "Four at once", AppData::GridMultiDrawScreen},
    {"BalloonSplat", "Balloon splat", AppData::BalloonSplat},
    {"Spirograph", "Spirograph", AppData::Spirograph, AppData::SpiralSelectionScreen},
    {"Tracing", "Tracing", AppData::TracingScene, AppData::TracingScene},
    {"Mandala", "Mandala", AppData::MandalaScene, AppData::MandalaScene},
    {"SpinDisc", "Spin disc", AppData::SpinDiscScene, AppData::SpinDiscScene},
}};

void AddTile(Object& row, const Tile& tile, const Color& edge, CategorySelectionScreen& chooser) {
    Object& card = kit::AddCard(row, tile.name, {}, edge);
    kit::AddImage(card, "Picture", Anchors::Fill(24, 96, 24, 20), LoadSprite(std::string("Tiles/") + tile.name));
    kit::AddLabel(card, "Caption", Anchors::Bottom(70, 26, 20), tile.caption, 46);
    auto& click = card.Add<Button>().m_OnClick;
    // A null `extraOpens` marks a main tile, whose launch goes through the chooser. Otherwise the
    // card gets its own component, which is told where to go.
    if (tile.extraOpens) {
        click.Subscribe(card.Add<ExtraActivityTile>(tile.name, tile.extraOpens), &ExtraActivityTile::Open);
    } else {
        // Done before the scene is looked up, so the chooser receives the card of a hidden tile
        // too.
        chooser.SetTile(tile.name, card);
        // The reference outlives this call because `tile` is an element of the constant table, not
        // a local copy.
        click.Subscribe(chooser, [&chooser, &tile] { chooser.SelectCategory(tile.name); });
    }
    // The test is on the activity's own scene, not on the one a tap opens: "Spirograph" leads to
    // the spiral selection screen, yet it is shown only if the Spirograph scene exists. One such
    // tile is enough to switch the whole row on, while a missing scene hides just its card.
    if (Scenes::Exists(tile.scene)) {
        row.SetActive(true);
    } else {
        card.SetActive(false);
    }
}

void AddTiles(Object& panel, CategorySelectionScreen& chooser) {
    constexpr float kTallestTile = 480;
    const float width = menu::TileWidth(kColumns);
    const Vec2 cell{width, std::min(width, kTallestTile)};
    Object& rows = menu::AddList(panel, menu::kHeaderHeight, {0, cell.y}, 1).Content();
    for (size_t first = 0; first < kTiles.size(); first += kColumns) {
        Object& row = rows.AddChild("Row", Anchors());
        row.Add<LayoutGroup>(Axis::Horizontal, cell, Vec2(menu::kTileGap));
        // Rows start hidden and AddTile switches them on, so a row with neither scene present
        // stays hidden.
        row.SetActive(false);
        // There is no check against the end of the table here, so its length must stay a multiple
        // of `kColumns`; 16 entries make 8 rows.
        for (size_t i = first; i < first + kColumns; ++i)
            AddTile(row, kTiles[i], theme::EdgeColor(static_cast<int>(i)), chooser);
    }
}

void AddInstallPanels(Object& canvas, CategorySelectionScreen& chooser) {
    const kit::Dialog question = kit::AddDialog(canvas, "ARInstallPermissionPanel", {740, 800});
    question.AddMessage("Download", "Air drawing needs an extra download.\nInstall it?");
    Button& yes = question.AddYes();
    Button& no = question.AddNo();
    yes.m_OnClick.Subscribe(chooser, &CategorySelectionScreen::InstallARCore);
    no.m_OnClick.Subscribe(chooser, &CategorySelectionScreen::CloseARPopup);
    chooser.m_ARInstallPermissionPanel = question.veil;
    chooser.m_ARInstallPermissionPopup = question.card;
    chooser.m_ARYesButton = yes.Owner();
    chooser.m_ARNoButton = no.Owner();

    const kit::Dialog wait = kit::AddDialog(canvas, "ARPleaseWaitPanel", {700, 480});
    wait.AddMessage("Download", "Please wait...").Owner().m_Rect = Anchors::Bottom(120, 70, 50);
    // Closing this dialog also stops the installation job, not just the display.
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

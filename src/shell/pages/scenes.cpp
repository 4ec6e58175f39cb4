/*
 * Registers the picker and the lists of the child's pages, and builds those lists. `BuildList`
 * makes the common frame of header, grid and plus card, while its `Handler` type, title and tile
 * template supply the differences. The tile templates differ in what they show, but share the
 * framed card, the number label and the tap that calls the tile's `OpenGameScene`.
 */
#include "shell/pages/scenes.h"

#include "shell/pages/page_tiles.h"
#include "shell/pages/pages_handler.h"
#include "shell/pages/picker_scene.h"
#include "shell/pages/promotions.h"

namespace Quorlin {
namespace {

constexpr float kThumbnailMargin = 22;

/// Shows the number in a tile's name, which the list gives it after it is made.
class PageNumber : public Component {
    void Start() override {
        // The button above the label sits on the tile, so the number is found whether the label
        // lies in the tile itself or deeper, in its invitation.
        Owner().Get<Label>()->m_Text = std::to_string(PageNumberOf(Owner().GetInParents<Button>()->Owner()));
    }
};

void AddPageNumber(Object& parent, const Anchors& rect, float size, const Color& color) {
    Label& label = kit::AddLabel(parent, "Number", rect, "", size);
    label.m_Color = color;
    label.Owner().Add<PageNumber>();
}

/// Makes `tile` a card with room for a thumbnail. Returns that.
Image& MakeCard(Object& tile) {
    tile.Add<Panel>(kit::NeonStyle(theme::EdgeColor(tile.SiblingIndex())));
    return kit::AddImage(tile, "Thumbnail", Anchors::Fill(kThumbnailMargin), nullptr);
}

/// Makes the card tap run the tile's own `OpenGameScene`.
template <class Tile>
void MakeTappable(Object& tile, Tile& page) {
    tile.Add<Button>().m_OnClick.Subscribe(page, &Tile::OpenGameScene);
}

/// An empty page shows its number in the card's colour, with a small picture of what can be made on it.
Template PageTileShowing(std::string picture) {
    // The template owns its copy of the picture's name, since it builds tiles after this function
    // has returned.
    return {"Page", Anchors(), [picture = std::move(picture)](Object& tile) {
                Image& thumbnail = MakeCard(tile);
                // Number and picture share one parent, so that they can be shown or hidden
                // together.
                Object& invitation = tile.AddChild("Invitation", Anchors::Fill());
                AddPageNumber(invitation, menu::Part({0.08f, 0.32f}, {0.72f, 0.92f}), 210,
                              Mix(tile.Get<Panel>()->m_Style.edge, kWhite, 0.45f));
                kit::AddImage(invitation, "Picture", menu::Part({0.52f, 0.05f}, {0.95f, 0.48f}), LoadSprite(picture));
                MakeTappable(tile, tile.Add<BlankPageButton>(thumbnail, invitation));
            }};
}

void BuildCarTile(Object& tile) {
    Image& thumbnail = MakeCard(tile);
    // The vehicle sits below the number, whatever the tile's width.
    thumbnail.Owner().m_Rect = menu::Part({0.1f, 0.04f}, {0.9f, 0.8f});
    MakeTappable(tile, tile.Add<BlankCarButton>(thumbnail, LoadSprite("Drive/CarTile"), LoadSprite("Drive/BikeTile")));
    // Placed on the tile itself and not in an invitation, so the number does not depend on the
    // page being empty.
    AddPageNumber(tile, Anchors::At(Anchor::kTopLeft, {60, -52}, {90, 70}), 56, theme::kText);
}

template <class Handler>
void BuildList(Scene& scene, std::string title, Template tile) {
    const menu::Page page(scene);
    Object& header = page.AddLoweringPanel("Header");
    Object& pages = page.AddLoweringPanel("Pages", menu::kHeaderHeight);
    Button& back = menu::AddHeader(header, std::move(title));
    Object& grid = menu::AddTileGrid(pages, 0).Content();
    Object& plus = kit::AddCard(grid, "Plus", {}, theme::kGreen);
    kit::AddIcon(plus, menu::Part(Vec2(0.28f), Vec2(0.72f)), "Plus", theme::kLime);

    // Held as the base type, so the wiring below is the same for each `Handler`.
    PagesHandler& list = page.controller.Add<Handler>(PagesHandler::Panels{header, pages, grid, plus});
    list.m_ButtonPrefab = std::move(tile);
    back.m_OnClick.Subscribe(list, &PagesHandler::GoBack);
    plus.Add<Button>().m_OnClick.Subscribe(list, &PagesHandler::AddBlankPage);

    // Must come before `FindMoreApp`, which needs the entries set here. When it finds none for
    // this list, no card is made and `m_MoreApps` stays as it was.
    AddPromotions(page, list);
    if (list.FindMoreApp(list.m_Kind.moreAppKey)) {
        Object& promotion = kit::AddCard(grid, std::string(list.m_Kind.moreAppKey), {}, theme::kQuietEdge);
        kit::AddImage(promotion, "Picture", Anchors::Fill(kThumbnailMargin), nullptr);
        AddAdCaption(promotion);
        promotion.Add<Button>();
        list.m_MoreApps = promotion;
    }
}

void BuildSpiralList(Scene& scene) {
    // One scene name serves two lists, so `MainCategory` must be set before the scene is loaded.
    // It is compared when the scene is built, not when it is registered.
    if (AppData::MainCategory == "Spirograph") {
        BuildList<SpirographPagesHandler>(scene, "Spirograph", PageTileShowing("Tiles/Spirograph"));
    } else {
        BuildList<SpiralPagesHandler>(scene, "My spin art", PageTileShowing("Tiles/SpiralMandala"));
    }
}

}  // namespace

void RegisterPageScenes() {
    Scenes::Register(AppData::ColoringPagesSelectionScreen, BuildPickerScene);
    // The lambda supplies the title and the tile that a registered builder does not receive, and
    // makes a fresh template on each build, as `BuildList` moves it away.
    Scenes::Register(AppData::BlankPagesSelectionScreen, [](Scene& scene) {
        BuildList<BlankPagesHandler>(scene, "My doodles", PageTileShowing("Tabs/Free"));
    });
    Scenes::Register(AppData::VozizoviSelectionScreen, [](Scene& scene) {
        BuildList<VozizoviPagesHandler>(scene, "Vozizovi", PageTileShowing("Tiles/Vozizovi"));
    });
    Scenes::Register(AppData::SpiralSelectionScreen, BuildSpiralList);
    Scenes::Register(AppData::DrawAndDriveSelectionScreen, [](Scene& scene) {
        BuildList<DrawAndDriveHandler>(scene, "My garage", Template("Car", Anchors(), BuildCarTile));
    });
}

}  // namespace Quorlin

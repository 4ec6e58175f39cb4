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
        Owner().Get<Label>()->m_Text = std::to_string(PageNumberOf(Owner().GetInParents<Button>()->Owner()));
    }
};

void AddPageNumber(Object& parent, const Anchors& rect, float size, const Color& color) {
    Label& label = kit::AddLabel(parent, "Number", rect, "", size);
    label.m_Color = color;
    label.Owner().Add<PageNumber>();
}

/// Makes `tile` a card that runs its own `OpenGameScene`.
template <class Tile>
Tile& MakeTile(Object& tile) {
    auto& page = tile.Add<Tile>();
    tile.Add<Panel>(kit::NeonStyle(theme::EdgeColor(tile.SiblingIndex())));
    tile.Add<Button>().m_OnClick.Subscribe(page, &Tile::OpenGameScene);
    page.m_ButtonThumb = kit::AddImage(tile, "Thumbnail", Anchors::Fill(kThumbnailMargin), nullptr);
    return page;
}

/// An empty page shows its number in the card's colour, with a small picture of what can be made on it.
Template PageTileShowing(std::string picture) {
    return {"Page", Anchors(), [picture = std::move(picture)](Object& tile) {
                auto& page = MakeTile<BlankPageButton>(tile);
                Object& invitation = tile.AddChild("Invitation", Anchors::Fill());
                AddPageNumber(invitation, menu::Part({0.08f, 0.32f}, {0.72f, 0.92f}), 210,
                              Mix(tile.Get<Panel>()->m_Style.edge, kWhite, 0.45f));
                kit::AddImage(invitation, "Picture", menu::Part({0.52f, 0.05f}, {0.95f, 0.48f}), LoadSprite(picture));
                page.m_Invitation = invitation;
            }};
}

void BuildCarTile(Object& tile) {
    auto& car = MakeTile<BlankCarButton>(tile);
    car.carImage = LoadSprite("Drive/CarTile");
    car.bikeImage = LoadSprite("Drive/BikeTile");
    // The vehicle sits below the number, whatever the tile's width.
    car.m_ButtonThumb->Owner().m_Rect = menu::Part({0.1f, 0.04f}, {0.9f, 0.8f});
    AddPageNumber(tile, Anchors::At(Anchor::kTopLeft, {60, -52}, {90, 70}), 56, theme::kText);
}

template <class Handler>
void BuildList(Scene& scene, std::string title, Template tile) {
    const menu::Page page(scene);
    PagesHandler& list = page.controller.Add<Handler>();
    list.m_ButtonPrefab = std::move(tile);
    list.panel = page.AddLoweringPanel("Header");
    list.panel_1 = page.AddLoweringPanel("Pages", menu::kHeaderHeight);
    menu::AddHeader(*list.panel, std::move(title)).m_OnClick.Subscribe(list, &PagesHandler::GoBack);
    Object& grid = menu::AddTileGrid(*list.panel_1, 0).Content();
    list.m_ScrollContentRect = grid;

    Object& plus = kit::AddCard(grid, "Plus", {}, theme::kGreen);
    kit::AddIcon(plus, menu::Part(Vec2(0.28f), Vec2(0.72f)), "Plus", theme::kLime);
    plus.Add<Button>().m_OnClick.Subscribe(list, &PagesHandler::AddBlankPage);
    list.m_PlusButton = plus;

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
    if (AppData::MainCategory == "Spirograph") {
        BuildList<SpirographPagesHandler>(scene, "Spirograph", PageTileShowing("Tiles/Spirograph"));
    } else {
        BuildList<SpiralPagesHandler>(scene, "My spin art", PageTileShowing("Tiles/SpiralMandala"));
    }
}

}  // namespace

void RegisterPageScenes() {
    Scenes::Register(AppData::ColoringPagesSelectionScreen, BuildPickerScene);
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

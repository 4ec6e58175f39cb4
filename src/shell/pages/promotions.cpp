/*
 * Makes the promotional entries of a screen and the caption that marks their tiles.
 * `AddPromotions` asks `Promote` for four entries: one with a store link carries an icon and a
 * popup template, one without carries just its index. It also gives the screen a touch blocker
 * that starts switched off.
 */
#include "shell/pages/promotions.h"

#include "plugin/crosspromo/more_app_popups.h"
#include "shell/shell_settings.h"

namespace Quorlin {
namespace {

// `openStore` picks the handler method that the popup's store button runs, so one builder serves
// the four apps.
MoreAppButton Promote(int index, const std::string& name, const char* slogan, const std::string& storeLink,
                      void (MoreAppPopUpHandler::*openStore)()) {
    if (storeLink.empty()) return {index};
    const Sprite icon = LoadSprite("Promo/" + name);
    // Captures by value, because the template runs it after this function has returned. `slogan`
    // is copied as a pointer, so its text must live as long as the template, as a literal does.
    const auto build = [=](Object& root) {
        root.Add<Canvas>(Canvas::kPopup);
        auto& anywhere = root.Add<Button>();
        anywhere.m_ShowsState = false;

        const ShellLinks& links = ShellSettings::Links();
        auto& handler = root.Add<MoreAppPopUpHandler>();
        handler.m_HueletPage = links.huelet;
        handler.m_PebbitLandPage = links.pebbitland;
        handler.m_WimblyPage = links.wimbly;
        handler.m_FabrinPage = links.fabrin;

        const kit::Dialog dialog = kit::AddDialog(root, "Promotion", {740, 1000}, theme::EdgeColor(index));
        kit::AddImage(dialog.card, "Picture", Anchors::Top(460, 50), icon);
        kit::AddLabel(dialog.card, "Name", Anchors::Top(110, 520, 40), name, 84);
        kit::AddLabel(dialog.card, "Slogan", Anchors::Top(110, 630, 50), slogan, 44);
        AddAdCaption(dialog.card);
        kit::AddTextButton(dialog.card, "Store", Anchors::Bottom(140, 70, 110), "See it in the store", theme::kGreen)
            .m_OnClick.Subscribe(handler, openStore);
        // Closing raises the click of the full-screen button, so both ways out run the same
        // subscribers.
        dialog.AddClose().m_OnClick.Subscribe(root, [&anywhere] { anywhere.m_OnClick.Raise(); });
    };
    return {index, icon, Template(name + "Popup", Anchors::Fill(), build)};
}

}  // namespace

void AddPromotions(const menu::Page& page, PromotingScreen& screen) {
    const ShellLinks& links = ShellSettings::Links();
    screen.m_HueletMoreApp =
        Promote(0, "Huelet", "Mix drops into new colours", links.huelet, &MoreAppPopUpHandler::OnHueletMoreAppClicked);
    screen.m_PebbitLandMoreApp = Promote(1, "Pebbitland", "Stack a world of pebbles", links.pebbitland,
                                         &MoreAppPopUpHandler::OnPebbitLandMoreAppClicked);
    screen.m_WimblyMoreApp =
        Promote(2, "Wimbly", "Look after a wobbly friend", links.wimbly, &MoreAppPopUpHandler::OnWimblysMoreAppClicked);
    screen.m_FabrinMoreApp =
        Promote(3, "Fabrin", "Knit, stitch and dress up", links.fabrin, &MoreAppPopUpHandler::OnFabrinMoreAppClicked);

    // Added to the canvas and not to a panel, so that it can cover the whole page.
    screen.m_TouchBlock = page.canvas.AddChild("TouchBlock", Anchors::Fill());
    screen.m_TouchBlock->Add<Graphic>();
    screen.m_TouchBlock->SetActive(false);
}

Object& AddAdCaption(Object& tile) {
    Object& caption = tile.AddChild("AdCaption", Anchors::At(Anchor::kTopLeft, {80, -58}, {100, 60}));
    caption.Add<Panel>(ShapeStyle{.fill = theme::kYellow, .radius = 18});
    kit::AddLabel(caption, "Text", Anchors::Fill(), "Ad", 40).m_Color = theme::kCard;
    return caption;
}

}  // namespace Quorlin

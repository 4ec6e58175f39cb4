/*
 * Shows saved thumbnails on page tiles and opens the page that is tapped. Each tile starts at
 * scale 0, waits for its turn to load, and then grows to full size; the subclasses decide what to
 * show when nothing is saved. A tap commits the menu first, then records the page in the shared
 * app data that the next scene starts from, and changes scene once the shake is over.
 */
#include "shell/pages/page_tiles.h"

#include "engine/core/application.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "frame/app_data.h"
#include "frame/kit/shake.h"
#include "frame/save_screenshot.h"
#include "frame/scene_transition_manager.h"
#include "minigames/drive/car_design_scene_handler.h"
#include "shell/menu_actions.h"

namespace Quorlin {
namespace {

struct PageKind {
    std::string folder;
    SpritesData::Category category;
    std::string scene;
};

PageKind CurrentPageKind() {
    using enum SpritesData::Category;
    // Mandalas and blank pages open the same scene and differ in category and folder. A main
    // category not named here counts as blank.
    if (AppData::MainCategory == "SpiralMandala") return {"Category_SpinMandala", MagicalColoring, AppData::GameScene};
    if (AppData::MainCategory == "Vozizovi") return {"Category_Vozizovi", MagicalColoring, AppData::Vozizovi};
    if (AppData::MainCategory == "Spirograph") return {"Category_Spirograph", MagicalColoring, AppData::Spirograph};
    return {"Category_Blank", Blank, AppData::GameScene};
}

void ChoosePage(const Object& tile, SpritesData::Category category) {
    AppDataHandler::PREVIOUS_SCENE = AppData::BlankPagesSelectionScreen;
    AppData::SelectedCategory = category;
    // The tile's name is the page's identity: thumbnails are loaded by it too.
    AppData::SelectedScrivelImage = tile.m_Name;
}

bool ShowsAnything(const Picture& picture) {
    return std::ranges::any_of(picture.Pixels().Pixels(), [](Rgba pixel) { return pixel.a != 0; });
}

}  // namespace

int PageNumberOf(const Object& tile) {
    // In "Car 3" the digits start just after the space. Without a space, find gives npos, which
    // plus 1 wraps to 0, so the whole name is parsed: "Car" gives 0.
    return ParseNumber<int>(std::string_view(tile.m_Name).substr(tile.m_Name.find(' ') + 1)).value_or(0);
}

bool PageTile::TakeTurn() {
    static int64_t s_Frame = -1;
    static int s_Loads = 0;
    // The count is shared by all tiles, and the first to ask in a new frame resets it. With two
    // loads a frame, the third to ask is refused and asks again in the next.
    if (std::exchange(s_Frame, Time::FrameCount()) != Time::FrameCount()) s_Loads = 0;
    return s_Loads++ < kThumbnailsPerFrame;
}

Routine PageTile::Appear() {
    co_await EndOfFrame();
    while (!TakeTurn()) co_await NextFrame();
    // Loaded while the scale is still 0, so the tile pops in with its picture in place.
    ShowThumbnail();
    co_await EndOfFrame();
    tween::Scale(*this, Owner(), 1, kPopSeconds);
}

bool PageTile::ShowSaved(Image& image, const std::string& folder) const {
    image.m_Sprite = SaveScreenshot::GetInstance().Load(folder, Owner().m_Name);
    // An image without a sprite is made clear, so that no plain white square shows.
    image.m_Color = image.m_Sprite ? kWhite : kClear;
    return image.m_Sprite != nullptr;
}

void ScrivelPagesButton::ShowThumbnail() {
    // A thumbnail has the outline in it, a little off centre, so with both the lines would show double.
    if (ShowSaved(*m_SavedButton, CategoryKey(AppData::SelectedCategory))) m_ButtonSprite->m_Color = kClear;
}

void BlankPageButton::ShowThumbnail() {
    // The sprite is looked into only when one was loaded. A saved page whose pixels are all
    // transparent counts as empty and keeps the invitation.
    const bool drawnOn = ShowSaved(*m_ButtonThumb, CurrentPageKind().folder) && ShowsAnything(*m_ButtonThumb->m_Sprite);
    m_Invitation->SetActive(!drawnOn);
}

void BlankPageButton::OpenGameScene() {
    if (!BeginLeaving()) return;
    ChoosePage(Owner(), CurrentPageKind().category);
    Log::Debug("{}", AppData::GameScene);
    kit::Shake(*this, Owner()).OnComplete([] {
        SceneTransitionManager::Instance->GoToScene(CurrentPageKind().scene, false);
    });
}

// "Car 3" is a car and "Car 4" a bike; a name without a number gives 0, a bike.
bool BlankCarButton::IsCar() const { return PageNumberOf(Owner()) % 2 != 0; }

void BlankCarButton::ShowThumbnail() {
    // The line data decides whether the vehicle has been drawn, not the thumbnail. For "Car 3" the
    // file is "Car 3LineData.txt".
    if (Files::Exists(Application::DataFolder() / (Owner().m_Name + "LineData.txt"))) {
        ShowSaved(*m_ButtonThumb, "Category_Car");
        return;
    }
    Log::Debug("{}", PageNumberOf(Owner()));
    m_ButtonThumb->m_Sprite = IsCar() ? carImage : bikeImage;
}

void BlankCarButton::OpenGameScene() {
    if (!BeginLeaving()) return;
    ChoosePage(Owner(), SpritesData::Category::Blank);
    Log::Debug("{}OpenGameScene{} a {}", AppData::CarDesign, SpritesData::NameOf(AppData::SelectedCategory),
               Owner().m_Name);
    CarDesignSceneHandler::vehicleType = IsCar() ? "Car" : "Bike";
    kit::Shake(*this, Owner()).OnComplete([this] {
        CarDesignSceneHandler::CurrentCarName = Owner().m_Name;
        SceneTransitionManager::Instance->GoToScene(AppData::CarDesign, false);
    });
}

}  // namespace Quorlin

/*
 * Runs the screen for one vehicle slot: it restores the slot's lines at the start, lets them be
 * undone or deleted, and writes them back on going back, opening the level or quitting. The
 * children of CarBody are the drawing itself; saving, undoing and the state of the buttons all go
 * by them. The chosen material and width travel through static members of DrawLine. A body without
 * lines is not saved, so clearing a drawing has to remove its file as well.
 */
#include "minigames/drive/car_design_scene_handler.h"

#include "ads/ads_handler.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "frame/app_data.h"
#include "frame/kit/banner.h"
#include "frame/line_record.h"
#include "frame/save_screenshot.h"
#include "frame/scene_transition_manager.h"
#include "minigames/drive/draw_line.h"

namespace Quorlin {

void VehicleChoice::ShowChosenVehicle() {
    const bool bike = CarDesignSceneHandler::IsBike();
    if (bike) CarBody = BikeBody;
    Car->SetActive(!bike);
    Bike->SetActive(bike);
}

void CarDesignSceneHandler::Start() {
    instance = *this;
    Application::Get().m_Quitting.Subscribe(*this, &CarDesignSceneHandler::SaveWithThumbnail);
    SceneTransitionManager::Instance->RevealScene();
    // Comes before the loading and the button check: for a bike it redirects CarBody, which
    // HasLines reads.
    ShowChosenVehicle();
    LoadLineData(CurrentCarName);
    DrawLine::LineMaterial = initialLineMat;
    DrawLine::LineWidth = initialLineWidth;
    ButtonStatus(HasLines());
    kit::MakeRoomForBanner(*m_TopPanel, kit::BannerAtStart::kShowOrLeave);
}

Path CarDesignSceneHandler::LineFileOf(const std::string& carName) {
    return Application::DataFolder() / (carName + "LineData.txt");
}

void CarDesignSceneHandler::LoadLineData(const std::string& carName) {
    const auto file = SaveFile::Read(LineFileOf(carName));
    if (!file || !DrawLine::staticLinePrefab) return;
    Log::Debug("{}vehicleType3{}", CurrentCarName, vehicleType);
    Object& body = *World::Find(IsBike() ? DrawLine::kBikeBody : DrawLine::kCarBody);
    file->Draw(DrawLine::staticLinePrefab, body);
    // Later children get a higher order, so that newer lines cover older ones where they cross.
    for (int i = 0; i < body.ChildCount(); ++i) body.Child(i).Get<LineRenderer>()->m_Sorting.order = i;
}

SaveFile CarDesignSceneHandler::Record() {
    Camera::Main().Owner().SetPosition(kCameraHome);
    Camera::Main().m_OrthographicSize = kCameraSize;

    std::vector<Handle<LineRenderer>> drawnLineRenderers;
    std::vector<std::string> drawnLineMaterial;
    // Emptied first, since the list is static and would otherwise keep the lines of the last save.
    // The three lists run parallel: entry i of each describes child i.
    savedLinePos.clear();
    for (const auto& line : CarBody->Children()) {
        drawnLineRenderers.emplace_back(line->Get<LineRenderer>());
        drawnLineMaterial.push_back(drawnLineRenderers.back()->Material().name);
        savedLinePos.push_back(line->LocalPosition());
    }
    return {drawnLineRenderers, drawnLineMaterial};
}

bool CarDesignSceneHandler::SaveLineData(const std::string& carName) { return Record().Write(LineFileOf(carName)); }

void CarDesignSceneHandler::SaveWithThumbnail() {
    if (!HasLines()) return;
    // Taken before the picture is rendered, because Record also puts the camera back.
    const SaveFile record = Record();
    (void)SaveScreenshot::SaveWithData(LineFileOf(CurrentCarName), record.Text(), "Category_Car",
                                       AppData::SelectedScrivelImage, SaveScreenshot::Render(*m_ScreenShotCamera));
}

void CarDesignSceneHandler::ButtonStatus(bool status) {
    constexpr float kFaint = 0.4f;
    for (const auto& button : {undoBtn, deleteBtn, playBtn}) button->m_Interactable = status;
    playBtn->Owner().Child(0).Get<Image>()->m_Color.a = status ? 1 : kFaint;
}

void CarDesignSceneHandler::UndoLine() {
    if (HasLines()) {
        // Destroyed at once rather than later, so that the check below no longer counts this line.
        CarBody->Child(CarBody->ChildCount() - 1).DestroyNow();
        // Undoing the last line also removes the file; otherwise the old drawing would return the
        // next time the slot is opened.
        if (!HasLines()) ResetCar();
    }
    ButtonStatus(HasLines());
}

void CarDesignSceneHandler::ResetCar() {
    for (const auto& line : CarBody->Children()) line->DestroyNow();
    Files::Remove(LineFileOf(CurrentCarName));
    ButtonStatus(false);
}

void CarDesignSceneHandler::GoBack() {
    SaveWithThumbnail();
    Input::SetMultiTouch(false);
    AdsHandler::HideBanner();
    SceneTransitionManager::Instance->GoToScene(AppData::DrawAndDriveSelectionScreen, true);
}

void CarDesignSceneHandler::OpenLevel() {
    AdsHandler::HideBanner();
    SaveWithThumbnail();
    SceneTransitionManager::Instance->GoToScene(AppData::DrawAndDriveLevelScreen, false);
}

void CarDesignSceneHandler::SelectColor(const StrokeMaterial& material) { DrawLine::LineMaterial = material; }

void CarDesignSceneHandler::ChangeWidth() { DrawLine::LineWidth = m_BrushSizeSlider->Value(); }

}  // namespace Quorlin

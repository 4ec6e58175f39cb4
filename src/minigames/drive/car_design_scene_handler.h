#pragma once

#include "engine/render/camera.h"
#include "engine/render/stroke.h"
#include "engine/storage/files.h"
#include "engine/ui/controls.h"
#include "frame/line_record.h"

namespace Quorlin {

/// The car and the bike of a scene, of which the open slot shows one. A body's children are its lines and nothing else.
struct VehicleChoice {
    /// Shows the slot's vehicle and hides the other. From then on `CarBody` is the body in use, also for a bike.
    void ShowChosenVehicle();

    Handle<Object> CarBody;
    Handle<Object> BikeBody;
    Handle<Object> Car;
    Handle<Object> Bike;
};

/// The screen on which the child decorates a vehicle. It keeps each slot's drawing in a file of its own.
class CarDesignSceneHandler : public Component, public VehicleChoice {
public:
    /// The open slot and its vehicle, "Car" or "Bike", as the list's tiles set them.
    static inline std::string CurrentCarName = "Car 1";
    static inline std::string vehicleType = "Car";
    /// Where each line lay in its body at the last save of this run.
    static inline std::vector<Vec3> savedLinePos;
    static inline const ResetEachRun kReset{CurrentCarName, vehicleType, savedLinePos};
    static inline Handle<CarDesignSceneHandler> instance;

    static bool IsBike() { return vehicleType == "Bike"; }
    static Path LineFileOf(const std::string& carName);
    /// Puts a slot's saved lines on the body that the loaded scene shows.
    static void LoadLineData(const std::string& carName);
    /// Also undoes any zoom and pan. False when the file could not be written.
    bool SaveLineData(const std::string& carName);

    /// Whether there is anything to undo, delete or drive.
    void ButtonStatus(bool status);

    // The commands of the controls.
    void UndoLine();
    void ResetCar();
    void GoBack();
    void OpenLevel();
    void SelectColor(const StrokeMaterial& material);
    void ChangeWidth();

    static constexpr Vec3 kCameraHome{0, 1, -10};
    static constexpr float kCameraSize = 5;

    Handle<Button> undoBtn;
    Handle<Button> playBtn;
    Handle<Button> deleteBtn;
    Handle<Camera> m_ScreenShotCamera;
    StrokeMaterial initialLineMat;
    float initialLineWidth = 0;
    Handle<Slider> m_BrushSizeSlider;
    Handle<Object> m_TopPanel;

private:
    void Start() override;
    bool HasLines() const { return CarBody->ChildCount() > 0; }
    /// The line file and then the thumbnail, when the body has lines.
    void SaveWithThumbnail();
    /// The body's lines, with the camera put back for the thumbnail.
    SaveFile Record();

    void NeedParts(Parts& parts) const override {
        QUORLIN_NEED(parts, undoBtn, playBtn, deleteBtn, m_ScreenShotCamera, m_BrushSizeSlider, m_TopPanel, CarBody,
                     BikeBody, Car, Bike);
    }
};

}  // namespace Quorlin

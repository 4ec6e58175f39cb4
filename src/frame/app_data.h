#pragma once

#include "engine/core/service.h"
#include "frame/content/sprites_data.h"

namespace Quorlin {

/// The child's choices on their way from the menus to the activities, and the app's fixed names.
struct AppData {
    using Category = SpritesData::Category;

    static inline Category SelectedCategory = Category::AR;
    /// The activity's tag, such as "SpiralMandala" or "Vozizovi"; often empty.
    static inline std::string MainCategory;
    /// The page to open: the address of its outline and the stem of its files.
    static inline std::string SelectedScrivelImage;
    static inline const ResetEachRun kReset{SelectedCategory, MainCategory, SelectedScrivelImage};

    static inline const std::map<Category, std::string> AddressableLabels{
        {Category::Free, "FreeSprites"},
        {Category::Animal, "AnimalSprites"},
        {Category::Beauty, "FashionSprites"},
        {Category::Fairy, "FairySprites"},
        {Category::Flower, "FlowerSprites"},
        {Category::Food, "FoodSprites"},
        {Category::Halloween, "HalloweenSprites"},
        {Category::Underwater, "UnderwaterSprites"},
        {Category::Unicorn, "UnicornPosesSprites"},
        {Category::Vehicles, "VehiclesSprites"},
        {Category::Winter, "WinterSprites"},
        {Category::MagicalColoring, "MagicalFlowerSprites"},
        {Category::CategorySelection, "CategorySelection"},
        {Category::MirrorSprites, "MirrorSprites"},
    };

    static constexpr const char* Intro = "Intro";
    static constexpr const char* Homescreen = "Homescreen";
    static constexpr const char* CategorySelectionScreen = "CategorySelectionScreen";
    static constexpr const char* BlankPagesSelectionScreen = "BlankPagesSelectionScreen";
    static constexpr const char* SpiralSelectionScreen = "SpiralSelectionScreen";
    static constexpr const char* ARScene = "AR_GameScene";
    static constexpr const char* ColoringPagesSelectionScreen = "ColoringPagesSelectionScreen";
    static constexpr const char* GameScene = "GameScene";
    static constexpr const char* SettingsScreen = "SettingsScreen";
    static constexpr const char* DrawAndDriveLevelScreen = "DrawAndDriveLevelScreen";
    static constexpr const char* DrawAndDriveSelectionScreen = "DrawAndDriveSelectionScreen";
    static constexpr const char* VozizoviSelectionScreen = "VozizoviSelectionScreen";
    static constexpr const char* TrailSelectionScreen = "Trail";
    static constexpr const char* Linescene = "Linescene";
    static constexpr const char* WiggelLine = "WiggelLine";
    static constexpr const char* GridMultiDrawScreen = "GridMultiDraw";
    static constexpr const char* BalloonSplat = "BalloonSplat";
    static constexpr const char* CarDesign = "CarDesign";
    static constexpr const char* Vozizovi = "Vozizovi";
    static constexpr const char* Spirograph = "Spirograph";
    static constexpr const char* TracingScene = "Scene3_GameScene";
    static constexpr const char* MandalaScene = "Mandala";
    static constexpr const char* SpinDiscScene = "SpinDisc";

    static constexpr float ShakeStrength = 0.1f;
    static constexpr float ShakeDuration = 0.4f;
};

struct AppDataHandler {
    /// The scene to which the tracing scene returns.
    static inline std::string PREVIOUS_SCENE;
    static inline const ResetEachRun kReset{PREVIOUS_SCENE};
};

}  // namespace Quorlin

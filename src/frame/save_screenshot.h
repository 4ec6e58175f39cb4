#pragma once

#include "engine/content/picture.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"

namespace Quorlin {

/// Keeps page thumbnails: PNG files in folders under the data folder.
class SaveScreenshot : public Component {
public:
    static constexpr int kSide = 512;

    /// The defaults are what every page uses.
    struct Options {
        Color backgroundColor = kClear;
        LayerMask layers{Layer::PostProcess, Layer::Stickers};
        Size size{kSide, kSide};
        Size finalSize{kSide, kSide};
        Vec2 offset{0, 0};
        /// Takes the page's strokes from the picture of them that the screen keeps, which is quick however many
        /// there are. Only for a page whose strokes are all on the layers above, seen from the front.
        bool keptPage = false;
    };

    static SaveScreenshot& GetInstance();
    static Path PathOf(const std::string& folderName, const std::string& fileName);

    /// The middle of the main camera's view, half its height across, through `screenShotCamera`, at the final size.
    static Bitmap Render(Camera& screenShotCamera, const Options& options);
    static Bitmap Render(Camera& screenShotCamera) { return Render(screenShotCamera, Options()); }
    /// `Render`, written. When the write fails, which is logged, the earlier thumbnail stays.
    bool Save(Camera& screenShotCamera, const std::string& folderName, const std::string& fileName,
              const Options& options);
    bool Save(Camera& screenShotCamera, const std::string& folderName, const std::string& fileName) {
        return Save(screenShotCamera, folderName, fileName, Options());
    }
    /// The whole picture, whatever its size; null when the file is missing or is no picture.
    Sprite Load(const std::string& folderName, const std::string& fileName);
    void Delete(const std::string& folderName, const std::string& fileName);

    /// A drawing's data file and its thumbnail, for a drawing that is kept in both: the data first, and the thumbnail
    /// only when the data was written. When either fails, which is logged, both stay as they were.
    static bool SaveWithData(const Path& dataFile, std::string_view data, const std::string& folderName,
                             const std::string& fileName, const Bitmap& thumbnail);

private:
    void Awake() override;
    static inline Handle<SaveScreenshot> Instance;
};

}  // namespace Quorlin

/*
 * Renders a page through a second camera and keeps the picture as a PNG. `Render` sets that camera
 * up from the main one, draws in one of two ways and scales the result; `Save` encodes and writes
 * it, while `SaveWithData` takes a picture that is already made. Saving, loading and deleting all
 * get their path from `PathOf`, so the same folder and file name lead to the same file.
 */
#include "frame/save_screenshot.h"

#include "common/texture_scaler.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/stroke.h"
#include "engine/storage/limits.h"

namespace Quorlin {
namespace {

bool IsPageStroke(const Component& component) {
    const auto* stroke = dynamic_cast<const Stroke*>(&component);
    return stroke && stroke->m_Sorting.layer == SortingLayer::Page;
}

/// What shows on `layers` of the world, but the page's strokes.
void ListBesidePage(const Object& object, LayerMask layers, std::vector<const Component*>& shown) {
    // Returning here drops the whole subtree: children of such an object are not visited, even if
    // their own layer would match.
    if (!object.IsActiveSelf() || object.IsDoomed() || object.IsUi() || object.Get<StrokeGroup>()) return;
    // The layer decides only about this object's own components. Its children are still visited,
    // since they may be on another layer.
    if (layers.Has(object.m_Layer)) {
        for (const Component* component : object.GetAll<Component>()) {
            if (component->IsRunning() && !IsPageStroke(*component)) shown.push_back(component);
        }
    }
    // A shelf's finished groups need not be stepped onto one by one.
    const StrokeShelf* shelf = object.Get<StrokeShelf>();
    // Null, either without a shelf or when the shelf gives no list, means that the loop below
    // visits every child.
    if (const std::vector<size_t>* others = shelf ? shelf->ChildrenBesideGroups() : nullptr) {
        for (const size_t i : *others) ListBesidePage(object.Child(static_cast<int>(i)), layers, shown);
        return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) ListBesidePage(object.Child(i), layers, shown);
}

}  // namespace

SaveScreenshot& SaveScreenshot::GetInstance() {
    // Inside a scene that is being wired, the new copy has not woken yet.
    return Instance ? *Instance : World::Root().AddChild("SaveScreenShot").Add<SaveScreenshot>();
}

void SaveScreenshot::Awake() {
    if (Instance) return Destroy();
    Instance = *this;
    Owner().KeepAcrossScenes();
}

Path SaveScreenshot::PathOf(const std::string& folderName, const std::string& fileName) {
    return Application::DataFolder() / folderName / (fileName + ".png");
}

Bitmap SaveScreenshot::Render(Camera& screenShotCamera, const Options& options) {
    constexpr float kCameraZ = -10;
    Camera& camera = screenShotCamera;
    camera.CopyFrom(Camera::Main());
    // Comes after `CopyFrom`, which would overwrite it. A main camera size of 8 becomes 4, so the
    // picture covers half the height.
    camera.m_OrthographicSize /= 2;
    // A perspective camera is not moved here, so `offset` has no effect on it.
    if (!camera.IsPerspective())
        camera.Owner().SetPosition(Vec3(Vec2(camera.Owner().Position()) + options.offset, kCameraZ));
    camera.SetEnabled(false);
    camera.m_Background = options.backgroundColor;
    camera.m_CullingMask = options.layers;

    Bitmap picture;
    // The kept picture supplies the page's strokes, so only what shows beside them is collected. A
    // perspective camera takes the full render even when `keptPage` is set.
    if (options.keptPage && !camera.IsPerspective()) {
        std::vector<const Component*> shown;
        for (int i = 0; i < World::Root().ChildCount(); ++i)
            ListBesidePage(World::Root().Child(i), options.layers, shown);
        picture = Renderer::RenderOverKeptPage(camera, options.size, shown);
    } else {
        picture = Renderer::Render(camera, options.size);
    }
    TextureScaler::scale(picture, options.finalSize.x, options.finalSize.y);
    return picture;
}

bool SaveScreenshot::Save(Camera& screenShotCamera, const std::string& folderName, const std::string& fileName,
                          const Options& options) {
    return Files::Write(PathOf(folderName, fileName), Render(screenShotCamera, options).EncodePng());
}

bool SaveScreenshot::SaveWithData(const Path& dataFile, std::string_view data, const std::string& folderName,
                                  const std::string& fileName, const Bitmap& thumbnail) {
    return Files::WritePair(dataFile, data, PathOf(folderName, fileName), thumbnail.EncodePng());
}

Sprite SaveScreenshot::Load(const std::string& folderName, const std::string& fileName) {
    const Path file = PathOf(folderName, fileName);
    const auto bytes = Files::ReadStored(file, Limits::kMaxThumbnailBytes);
    // Without bytes there is nothing to set aside; only a file that was read but does not decode
    // gets that far.
    if (!bytes) return nullptr;
    if (auto picture = Bitmap::Decode(*bytes, Limits::kMaxThumbnailSide))
        return Picture::FromBitmap(fileName, std::move(*picture));
    Files::SetAsideDamaged(file, "it is no picture");
    return nullptr;
}

void SaveScreenshot::Delete(const std::string& folderName, const std::string& fileName) {
    Files::Remove(PathOf(folderName, fileName));
}

}  // namespace Quorlin

#pragma once

#include "engine/render/camera.h"
#include "frame/common/widgets.h"
#include "frame/gallery_snapshot.h"
#include "frame/kit/banner.h"
#include "frame/kit/shake.h"
#include "frame/kit/strip.h"
#include "frame/kit/tool_bars.h"

namespace Quorlin::kit {

/// An orthographic main camera on black at (0, 0, -10).
Camera& AddMainCamera(Scene& scene, float orthographicSize);
/// The camera through which thumbnails are rendered.
Camera& AddScreenShotCamera(Scene& scene);
/// The menus' ground, filling `canvas`.
void AddNightSky(Object& canvas);
/// A child of `canvas` that keeps clear of notches and system bars.
Object& AddSafeArea(Object& canvas);

/// A clear sheet over the whole screen, to be tweened to white and back.
Graphic& AddFlash(Object& canvas);

/// The question whether the app may save pictures; it starts hidden, with its buttons unbound.
struct PermissionPanel {
    Object& panel;
    Button& allow;
    Button& deny;
    Button& close;
};
PermissionPanel AddPermissionPanel(Object& canvas);

/// A neon ring over a round button, shown while the button's choice or switch is on. The button itself keeps a quiet
/// edge, so that off reads as off and not as unavailable.
Object& AddMark(Button& button, const Color& color);

/// The row of round buttons at the top of an activity. The first stands at the left and the others close up to the
/// right; six fit. Touches between the buttons go through.
class TopBar {
public:
    /// `yWithBanner` is the anchored y that the screen gives `panel` when the banner shows. The bar is anchored so
    /// that this move makes exactly the room needed; `panel`'s `BannerPlace` keeps it for `MakeRoomForBanner`.
    TopBar(Object& parent, float yWithBanner);

    /// "Back", "Undo", "Reset", "Zoom", "Save" and "Finish" come with their own icon and colour.
    Button& Add(const std::string& name);
    Button& Add(std::string name, std::string_view icon, const Color& edge);
    template <std::derived_from<Trackable> Owner, class Command>
    Button& Add(const std::string& name, Owner& owner, Command command) {
        Button& button = Add(name);
        button.m_OnClick.Subscribe(owner, command);
        return button;
    }

    Object& panel;
};

/// The card at the bottom of an activity: a row for a strip or slider, and above it a row of tools once there are any.
class BottomBar {
public:
    explicit BottomBar(Object& parent);

    /// A new object that fills the lower row.
    Object& AddRow(std::string name);
    /// Adds a tool's button on the left of the upper row, and returns the tool's panel in the lower row. The tools are
    /// "Color", "Stickers" and "BrushSize" (or "Brush"), with the buttons "ColorTool", "StickerTool" and "BrushTool".
    Object& AddTool(const std::string& toolName);
    /// A round button in the upper row; they fill it from the right.
    Button& AddButton(std::string name, std::string_view icon, const Color& edge);

    Object& panel;
    ToolPanels& tools;

private:
    Button& AddUpperButton(std::string name, Vec2 corner, int place, std::string_view icon, const Color& edge);
    int m_RightButtons = 0;
};

/// What the activities have in common: a main camera, an object for the screen's behaviour, and two bars that fade.
class DrawingScreen {
public:
    struct Options {
        float cameraSize = 8;
        float topYWithBanner = -400;
    };
    DrawingScreen(Scene& scene, const Options& options);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return controller.Add<T>(std::forward<Args>(args)...);
    }

    /// Binds `saveButton` to the gallery routine, with its permission panel and preview, and with `bars` as its tools.
    GallerySnapshot& AddGallery(Button& saveButton, bool withFlash);

    Camera& camera;
    Object& controller;
    Object& canvas;
    Object& safeArea;  ///< The bars' parent; further controls go here too.
    ToolBars& bars;
    TopBar top;
    BottomBar bottom;
};

}  // namespace Quorlin::kit

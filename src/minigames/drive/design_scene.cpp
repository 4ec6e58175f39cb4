/*
 * Puts together the screen on which a child draws on a car or a bike. The handler takes the
 * commands of the buttons, colours and slider, while a DrawLine on each body makes the lines. Both
 * bodies must be known to the handler before they get their tools.
 */
#include "frame/brushes.h"
#include "frame/kit/screens.h"
#include "frame/ui/zoom.h"
#include "minigames/drive/draw_line.h"
#include "minigames/drive/scene.h"
#include "minigames/drive/vehicles.h"

namespace Quorlin {
namespace {

using Handler = CarDesignSceneHandler;

constexpr float kThinnestLine = 0.1f, kFirstLine = 0.3f, kWidestLine = 0.6f;
constexpr float kTopYWithBanner = -400;
constexpr float kClosestZoom = 2;

void BuildLine(Object& line) {
    line.m_Layer = Layer::PostProcess;
    // The points are in the line's own space, so a finished line moves with the vehicle it hangs
    // on.
    line.Add<LineRenderer>().m_WorldSpace = false;
    line.Add<EdgeCollider2D>().m_Friction = 0;
}

// Both bodies subscribe to the one zoom button, and DrawLine::Zoom ignores the click on a body
// that is not active. The zoom starts disabled, which leaves the finger free to draw.
void AddLineTool(Object& body, Button& zoomButton) {
    body.Add<Zoom>(kClosestZoom, Handler::kCameraSize).SetEnabled(false);
    auto& tool = body.Add<DrawLine>();
    tool.linePrefab = Template("Line", BuildLine);
    tool.m_ZoomButton = zoomButton.Owner();
    zoomButton.m_OnClick.Subscribe(tool, &DrawLine::Zoom);
}

}  // namespace

void BuildCarDesignScene(Scene& scene) {
    kit::DrawingScreen screen(scene, {.cameraSize = Handler::kCameraSize, .topYWithBanner = kTopYWithBanner});
    screen.camera.Owner().SetPosition(Handler::kCameraHome);
    auto& handler = screen.Add<Handler>();
    handler.m_ScreenShotCamera = kit::AddScreenShotCamera(scene);
    handler.m_TopPanel = screen.top.panel;

    screen.top.Add("Back", handler, &Handler::GoBack);
    handler.undoBtn = screen.top.Add("Undo", handler, &Handler::UndoLine);
    handler.deleteBtn = screen.top.Add("Reset", handler, &Handler::ResetCar);
    Button& zoom = screen.top.Add("Zoom");

    auto& colors = kit::Strip::Create(screen.bottom.AddTool("Color"));
    colors.AddBrushColors(AllColorNames(), kRainbow);
    colors.m_ColorChosen.Subscribe(handler,
                                   [&handler](const std::string& name) { handler.SelectColor(*LoadMaterial(name)); });
    handler.initialLineMat = *LoadMaterial(kRainbow);
    handler.m_BrushSizeSlider = kit::AddSlider(screen.bottom.AddTool("BrushSize"), "BrushSize", Anchors::Fill(),
                                               "Squiggle", kThinnestLine, kWidestLine, kFirstLine);
    handler.m_BrushSizeSlider->m_OnValueChanged.Subscribe(handler, &Handler::ChangeWidth);
    // The slider's starting value, so that the first line is as wide as the slider shows.
    handler.initialLineWidth = kFirstLine;
    handler.playBtn = screen.bottom.AddButton("Drive", "Play", theme::kGreen);
    handler.playBtn->m_OnClick.Subscribe(handler, &Handler::OpenLevel);

    // The camera's home without its depth, so that the vehicle stands in the middle of the view.
    vehicles::Add(scene.Add("Vehicle", Vec3(Vec2(Handler::kCameraHome), 0)), handler);
    AddLineTool(*handler.CarBody, zoom);
    AddLineTool(*handler.BikeBody, zoom);
}

}  // namespace Quorlin

/*
 * Builds the balloon game's screen and wires its parts together. Pictures, balloons and bursts
 * become templates, each a name with a function that assembles the object, so the round can make
 * new ones as it goes. The controls call the game's commands, while the colour buttons write to
 * GeneralColorPanelManager and the strip follows its OnScrollComplete event. The timings and sizes
 * set here replace the components' defaults, and some of them depend on each other.
 */
#include "minigames/balloon_splat/scene.h"

#include "engine/core/screen.h"
#include "engine/physics/colliders.h"
#include "frame/brushes.h"
#include "frame/kit/screens.h"
#include "minigames/balloon_splat/round.h"
#include "minigames/effect_sound.h"

namespace Quorlin {
namespace {

using Game = StampColoring_PopColoringManager;

constexpr float kCameraSize = 8;
constexpr float kTopYWithBanner = -480;
constexpr float kTouchRadius = 0.1f;
// This name must exist in kPlainColors: AddColors dereferences the lookup for it and starts the
// strip there.
constexpr const char* kFirstColor = "_02FFE0";

/// Shows a drawing from pixels that are made once: a picture that pops in and pulses would be rasterised at size after
/// size.
SpriteRenderer& AddLayer(Object& object, const std::string& address, float sharpness, int order) {
    const Sprite drawing = LoadSprite(address);
    // Sharpness changes the number of pixels but not the size on screen. At 0.25, a drawing 800
    // pixels high is rasterised at 200, and the object's scale is multiplied by four to make up
    // for it.
    const auto longSide = static_cast<int>(drawing->PixelSize().y * sharpness);
    object.m_Scale /= sharpness;
    return object.Add<SpriteRenderer>(Picture::FromBitmap(drawing->Name(), drawing->Rasterise(longSide)),
                                      Sorting{.order = order});
}

/// Three finishes of one drawing: its halo, the shape that takes the paint, and its lines above the paint.
Template PictureTemplate(const std::string& address) {
    // The name is the address without its first folder. Without a slash, find gives npos, adding
    // one wraps to 0, and the whole address is kept. The function holds its own copy of the
    // address, as it can run long after this call.
    return {address.substr(address.find('/') + 1), [address](Object& picture) {
                constexpr float kLargest = 1.1f;
                // Measured before the scale is set below; a sharpness of 1 leaves it unchanged, so
                // this is the drawing's natural width.
                const float width = AddLayer(picture, address, 1, 0).Bounds().Width();
                AddLayer(picture.AddChild("Halo"), address + "Glow", 0.25f, -1);
                AddLayer(picture.AddChild("Lines"), address + "Lines", 1.3f, 2).m_Color = kWhite.WithAlpha(0.8f);
                const float screenWidth = Screen::Width() / Camera::Main().PixelsPerUnit(Screen::Height());
                // Fits the picture to the screen's width in world units, but enlarges it by no
                // more than a tenth. On a screen 9 units wide, a drawing of 10 units gets 0.9,
                // while one of 6 would get 1.5 and is held at 1.1. The halo and the lines are
                // children and scale along.
                picture.m_Scale = Vec3(std::min(kLargest, screenWidth / width));

                auto& surface = picture.Add<StampObjectScript>();
                // Both components share one PaintManager, so the tool that StampObjectScript
                // chooses is the one TapColoring paints with.
                surface.tapColoringScript = picture.Add<TapColoring>();
                surface.paintManager = surface.tapColoringScript->paintManager = picture.Add<PaintManager>();
            }};
}

Template BurstTemplate() {
    const ParticleSettings shreds{.sprite = LoadSprite("Particles/Confetti"),
                                  .burst = 14,
                                  .area = {1.2f, 1.2f},
                                  .lifetime = {0.4f, 0.8f},
                                  .size = {0.3f, 0.55f},
                                  .speed = {3, 6},
                                  .angle = {0, 360},
                                  .spin = {-400, 400},
                                  .gravity = {0, -9},
                                  .additive = false};
    const ParticleSettings wave{.sprite = LoadSprite("Particles/Ring"),
                                .burst = 1,
                                .lifetime = {0.3f, 0.3f},
                                .size = {1.8f, 1.8f},
                                .endScale = 2.6f,
                                .fadeOut = 1};
    return {"Burst", [shreds, wave](Object& burst) {
                AddEffectSound(burst, "Sounds/Pop");
                burst.Add<ParticleColorHandler>()._particleSystems = {burst.Add<ParticleSystem>(shreds),
                                                                      burst.Add<ParticleSystem>(wave)};
            }};
}

Template BalloonTemplate() {
    // The sprites are loaded and the burst template is built once, with the scene; each balloon
    // takes them from these captures.
    return {"Balloon", [burst = BurstTemplate(), body = LoadSprite("Balloon/Body"), shine = LoadSprite("Balloon/Shine"),
                        string = LoadSprite("Balloon/String")](Object& balloon) {
                auto& data = balloon.Add<BalloonDataSetter>();
                data.balloonSpriteRenderer = balloon.Add<SpriteRenderer>(body, Sorting{SortingLayer::Foreground, 1});
                data.threadSpriteRenderer = balloon.AddChild("String", Vec3{0, -1.8f, 0})
                                                .Add<SpriteRenderer>(string, Sorting{SortingLayer::Foreground, 0});
                balloon.AddChild("Shine").Add<SpriteRenderer>(shine, Sorting{SortingLayer::Foreground, 1});
                // Only the balloon's very middle takes a press: a child tapping quickly lands the next finger by the
                // last balloon, which rises from just above the finger, and a wider touch area would pop it before
                // it splashes.
                balloon.Add<CircleCollider2D>(kTouchRadius);
                balloon.Add<StampColoringBalloonScript>().balloonSR = data.balloonSpriteRenderer;

                data.balloonTapHandler = balloon.Add<BalloonTapHandler>();
                data.balloonTapHandler->popEffectPrefab = burst;
                // An untouched balloon thus bursts by itself after its stamp, through the same
                // method that its tap handler offers.
                balloon.Add<StampColoring_BalloonSplashHandler>().m_Splashed.Subscribe(
                    *data.balloonTapHandler, &BalloonTapHandler::PlayPopEffect);
            }};
}

/// Lights a mode's button while the game is in that mode.
class ModeLight : public Component {
public:
    ModeLight(bool forEraser, const Color& edge) : m_ForEraser(forEraser), m_Edge(edge) {}

private:
    void BeforeDraw() override {
        // The Eraser and Stamp buttons pass opposite flags, so exactly one of the two is lit.
        // Asking before each draw also catches changes made without a button, as when a finished
        // picture returns the game to stamping.
        const bool lit = GeneralColorPanelManager::Instance->isEraserEnabled == m_ForEraser;
        Owner().Get<Panel>()->m_Style = kit::NeonStyle(lit ? m_Edge : theme::kQuietEdge, ShapeStyle::kRound);
    }

    bool m_ForEraser;
    Color m_Edge;
};

void AddColors(kit::DrawingScreen& screen, Game& game) {
    auto& panel = screen.Add<GeneralColorPanelManager>();
    panel.currentButtonColor = FindPlainColor(kFirstColor)->Shown();
    panel.buttonAudioSource = screen.Add<AudioSource>("Sounds/Eraser");
    // A rub can last longer than the recording, which has to go on until the finger lifts.
    panel.buttonAudioSource->m_Loop = true;

    auto& strip = kit::Strip::Create(screen.bottom.AddRow("Colors"));
    game.m_Colors = strip;
    // The strip starts at a cheerful colour rather than at red, whose splashes look like something else.
    auto colors = kPlainColors;
    // Turns a local copy round and keeps the cyclic order: A B C D with C first becomes C D A B.
    std::rotate(colors.begin(), std::ranges::find(colors, kFirstColor, &PlainColor::name), colors.end());
    for (const PlainColor& color : colors) {
        Button& button = strip.AddItem(std::string(color.name), kit::SwatchSprite({color.Shown()}));
        auto& script = button.Owner().Add<ColorButtonScript>();
        script.buttonColor = color.Shown();
        button.m_OnClick.Subscribe(script, &ColorButtonScript::OnClick_ColorButton);
    }
    // Raised by the panel's Start and after each finished picture. No button was pressed then, so
    // the strip has to mark the first colour itself and scroll back to it.
    GeneralColorPanelManager::OnScrollComplete.Subscribe(strip, [&strip] {
        strip.Mark(kFirstColor);
        strip.View().SetNormalizedPosition(0);
    });
}

}  // namespace

void BuildBalloonSplatScene(Scene& scene) {
    kit::DrawingScreen screen(scene, {.cameraSize = kCameraSize, .topYWithBanner = kTopYWithBanner});
    auto& game = screen.Add<Game>();
    game.m_TopPanel = screen.top.panel;
    game.pulseSwell = 1.06f;
    game.colorObjectParent = scene.Add("Pictures", Vec3{0, 0.3f, 0});
    const Catalogue& catalogue = Catalogue::Get();
    for (const std::string& address : catalogue.AddressesLabelled("BalloonPictures"))
        game.stampCanvasGOArray.push_back(PictureTemplate(address));
    for (const std::string& address : catalogue.AddressesLabelled("BalloonStamps"))
        game.stamp_Sprites.push_back(LoadSprite(address));
    game.lastElementRelaxationForStampCanvas = 2;
    game.eraserSprite = LoadSprite("Balloon/Eraser");

    auto& spawner = screen.Add<StampColoring_BalloonSpawnner>();
    spawner.balloonParent = scene.Add("Balloons");
    spawner.balloonPrefab = BalloonTemplate();
    // Must stay above the splash handler's delay of 0.2 seconds: a balloon destroyed earlier would
    // leave no stamp.
    spawner.balloonDestroyTime = 0.3f;

    screen.top.Add("Back", game, &Game::GoBack);
    screen.top.Add("Reset", game, &Game::Deleteallcolor);
    screen.AddGallery(screen.top.Add("Save"), false);
    screen.top.Add("Done", "Tick", theme::kGreen).m_OnClick.Subscribe(game, &Game::OnClick_DoneButton);

    const auto addMode = [&](const char* name, bool forEraser, const Color& edge, void (Game::*command)()) {
        Button& button = screen.bottom.AddButton(name, name, edge);
        button.Owner().Add<ModeLight>(forEraser, edge);
        button.m_OnClick.Subscribe(game, command);
    };
    addMode("Eraser", true, theme::kCyan, &Game::OnClick_EraserButton);
    addMode("Stamp", false, theme::kMagenta, &Game::EnableStampColoring);
    AddColors(screen, game);
}

}  // namespace Quorlin

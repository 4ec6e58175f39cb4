#include "app/app.h"

#include <malloc.h>

#include <chrono>
#include <thread>

#include "activities/scenes.h"
#include "ads/scene.h"
#include "common/theme.h"
#include "drawing/scenes.h"
#include "engine/storage/file_worker.h"
#include "frame/app_data.h"
#include "frame/services.h"
#include "minigames/scenes.h"
#include "shell/chooser/activities.h"
#include "shell/scenes.h"

namespace Quorlin {
namespace {

Path MakeDataFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
    return std::filesystem::absolute(folder);
}

}  // namespace

App::App(const Options& options)
    : m_Settings(Settings::Load(options.settingsFile)),
      m_Window(options.size, options.mode, theme::kIntroGround),
      m_Engine({m_Window.PixelSize(), MakeDataFolder(options.dataFolder), Folders::Content(), Folders::FontFile(),
                options.seed, options.mode != Window::Mode::OffScreen}),
      m_Gallery(options.galleryFolder) {
    m_Engine.m_Draws = options.drawsEveryFrame;
    Renderer::Get().KeepInWindow(m_Window.KeepsPicture());
    Screen::SetSafeArea(
        {m_Settings.desktop.insetsBottomLeft, Screen::Bounds().max - m_Settings.desktop.insetsTopRight});
    m_Window.m_Orbit.Subscribe(m_ArSession, &DesktopArSession::Orbit);
    MainThreadDispatcher::Get().SetWake(Window::Wake);
    if (options.mode != Window::Mode::OffScreen) {
        constexpr int kIconSide = 128;
        if (const Sprite icon = LoadSprite("AppIcon")) m_Window.SetIcon(icon->Rasterise(kIconSide));
    }

    // What a scene has freed goes back to the system, or the heap would creep up over a long afternoon. Between
    // scenes the heap keeps what it freed: Mesa takes and frees some megabytes in every frame that it draws on the
    // CPU, and handing them back each time made the system clear them anew.
    constexpr int kKeptFreeBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    Scenes::Get().m_Unloaded.Subscribe(*this, [] { malloc_trim(0); });

    RegisterScenes();
    CheckActivities([](const std::string& scene) { return Scenes::Exists(scene); });
    Scenes::Get().m_Building.Subscribe(*this, [this](Scene& scene) {
        Scenes::Get().m_Building.Unsubscribe(*this);
        AddLongLivedServices(scene);
    });
    if (!options.firstScene.empty()) Scenes::Load(options.firstScene);
}

void App::RegisterScenes() {
    RegisterShellScenes();
    RegisterDrawingScenes();

    RegisterActivityScenes();

    RegisterMiniGameScenes();
}

void App::AddLongLivedServices(Scene& scene) {
    AddFrameServices(scene);
    AddShellServices(scene);

    AddAdServices(scene, m_Settings.ads, AppData::SettingsScreen);

    AddPluginServices(scene, m_Settings.plugin);
}

void App::Run() {
    m_Links.m_Opening.Subscribe(*this, Window::OpenLink);
    RunFrames({});
    Quit();
}

void App::RunFrames(const std::function<bool()>& until) {
    using Clock = std::chrono::steady_clock;
    // No longer than a frame may be, so that the clock keeps up while the app rests.
    constexpr float kLongestRest = 0.1f;
    // Slow ambient motion looks the same at this rate, and the frames between are not drawn.
    constexpr int kAmbientFrameRate = 20;
    const int ambientBefore = std::exchange(Application::Get().m_AmbientFrameRate, kAmbientFrameRate);
    auto previous = Clock::now();
    while (!Application::Get().m_QuitRequested && !(until && until())) {
        const auto now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - std::exchange(previous, now)).count();
        m_Window.PumpEvents(seconds);
        const bool drew = m_Engine.RunFrame(seconds);
        if (drew) Present();
        const int rate = std::clamp(Application::Get().m_TargetFrameRate, 1, m_Window.RefreshRate());
        const auto next = now + std::chrono::duration<double>(1.0 / rate);
        // A screen on which nothing changed waits for a finger or its next timer, rather than looking again.
        const float rest = drew ? 0 : m_Engine.SecondsToRest(kLongestRest);
        const float waited = std::chrono::duration<float>(Clock::now() - now).count();
        if (rest > waited) m_Window.WaitForEvent(rest - waited);
        std::this_thread::sleep_until(next);
    }
    Application::Get().m_AmbientFrameRate = ambientBefore;
}

void App::Present() { m_Window.Present(Renderer::Get().LastChanges()); }

void App::Quit() {
    constexpr double kMostSecondsForSaves = 5;
    Log::Debug("Quitting");
    Application::Get().m_Quitting.Raise();
    if (!FileWorker::WaitUntilIdle(kMostSecondsForSaves)) Log::Error("The app ends before its saves have ended");
}

}  // namespace Quorlin

#pragma once

#include "app/options.h"
#include "app/settings.h"
#include "engine/engine.h"
#include "frame/content/addressables_helper.h"
#include "platform/desktop/ads/ad_services.h"
#include "platform/desktop/log_analytics.h"
#include "platform/desktop/online_services.h"
#include "platform/links.h"
#include "platform/network.h"

namespace Quorlin {

/// The whole program, wired: window, engine, device services and scenes.
class App : public Trackable {
public:
    /// Throws `std::runtime_error` with a line for the user when it cannot start.
    explicit App(const Options& options);
    ~App() override { m_Engine.Shutdown(); }

    /// Runs by the wall clock until something asks to quit, then `Quit`s. Only now do links really open.
    void Run();
    /// Runs frames at the window's pace until the app is asked to quit, or `until` holds.
    void RunFrames(const std::function<bool()>& until);
    /// Shows in the window the frame just drawn.
    void Present();
    /// Lets the open screen save what the child made, and waits a few seconds at most for the saves to end.
    static void Quit();

    Engine& GetEngine() { return m_Engine; }
    Window& GetWindow() { return m_Window; }

private:
    void RegisterScenes();
    /// The objects that the first scene brings and that then live for the whole run.
    void AddLongLivedServices(Scene& scene);

    Settings m_Settings;
    Window m_Window;
    Engine m_Engine;

    DesktopGallery m_Gallery;
    DesktopPermissions m_Permissions{m_Settings.desktop.photoAccess};
    DesktopArSession m_ArSession{m_Settings.desktop.ar};
    DesktopAdServices m_AdServices{m_Settings.ads.provider};
    DesktopToast m_Toast;
    LogAnalytics m_Analytics;
    ShellSettings m_ShellSettings{m_Settings.links};
    Links m_Links;
    Network m_Network;
    DesktopOnlineServices m_Online;
    AddressablesHelper m_Addressables;
};

}  // namespace Quorlin

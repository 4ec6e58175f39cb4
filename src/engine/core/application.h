#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/storage/files.h"

namespace Quorlin {

/// What the app asks of, and hears from, whatever hosts it.
class Application : public Service<Application> {
public:
    static constexpr const char* kName = "Quorlin";
    static constexpr const char* kIdentifier = "org.example.quorlin";
    static constexpr const char* kVersion = QUORLIN_VERSION;

    enum class LoadingPriority { Normal, High };

    explicit Application(Path dataFolder) : m_DataFolder(std::move(dataFolder)) {}

    /// Where saved pages, preferences and caches live.
    static const Path& DataFolder() { return Get().m_DataFolder; }
    static void Quit() { Get().m_QuitRequested = true; }

    /// Raised with true when the window gains the focus and with false when it loses it.
    Event<bool> m_FocusChanged;
    /// Raised once, when the app is about to end: a screen that keeps what the child made saves it now, as its back
    /// would, but at once and without leaving. No frame is drawn after it, but saves posted to the file worker end.
    Event<> m_Quitting;
    bool m_QuitRequested = false;
    /// The host caps this at the display's refresh rate.
    int m_TargetFrameRate = 60;
    /// The frames a second of slow ambient tweens; 0 shows them in every frame.
    int m_AmbientFrameRate = 0;
    bool m_NeverSleep = false;
    /// For hosts that load in the background; on a desktop a scene loads within one frame.
    LoadingPriority m_LoadingPriority = LoadingPriority::Normal;

private:
    Path m_DataFolder;
};

}  // namespace Quorlin

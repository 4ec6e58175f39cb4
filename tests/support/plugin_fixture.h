#pragma once

#include <gmock/gmock.h>

#include <set>

#include "common/widgets.h"
#include "engine/core/threads.h"
#include "platform/network.h"
#include "plugin/plugin_manager.h"
#include "support/loopback_server.h"
#include "support/scratch.h"

namespace Quorlin {

/// For tests of the plugin, which no screen of the app calls: the engine, the plugin's services pointed at a loopback
/// server, and two scenes with a bare canvas. It leaves the rest of the app out, so that the thread sanitizer's build
/// stays small.
class PluginTest : public testing::Test, protected LogWatch, protected TemporaryFolder {
protected:
    static constexpr Rgba kRed{255, 0, 0, 255};
    static constexpr Rgba kGreen{0, 255, 0, 255};

    PluginTest();
    ~PluginTest() override;

    /// Starts a run, ending an earlier one but keeping its files, in the scene with the build index 1.
    void Restart();
    void Run(float seconds);
    /// Runs frames, leaving time to servers and threads; throws when the condition never comes to hold.
    void RunUntil(const std::function<bool()>& condition);
    void RunUntilShown(std::string_view name);
    /// Until no request has been in flight for a few frames.
    void Settle();
    /// Touches the middle of the first active object of that name.
    void Tap(std::string_view name);
    /// Reads the parental question off the screen, and types its answer.
    void PassGate();
    /// With QUORLIN_SHOTS set to a folder, saves the screen there.
    void Shot(const std::string& name);

    static VantorPlugin::PluginManager& Host() { return *VantorPlugin::PluginManager::Instance; }
    static Object& SceneCanvas() { return *World::Find("Canvas"); }
    static std::string TextOf(std::string_view name);
    static std::string Png(Size size, Rgba color) { return Bitmap(size, color).EncodePng(); }

    Path DataFolder() const { return Folder() / "data"; }
    /// In the data folder and beside it.
    std::set<Path> AllFiles() const;

    LoopbackServer server;
    std::vector<std::string> openedLinks;

private:
    struct Runtime;
    std::unique_ptr<Runtime> m_Runtime;
};

}  // namespace Quorlin

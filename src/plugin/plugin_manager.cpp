/*
 * Wakes the plugin's host and finds the objects that its services work with. `Awake` lets one copy
 * through, which then gathers its resources, starts the mobile services if needed and records the
 * launch.
 */
#include "plugin/plugin_manager.h"

#include "common/singleton_component.h"
#include "common/transform_extension.h"
#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "platform/mobile_services.h"

namespace Quorlin::VantorPlugin {

Object* PluginResources::GetGameObject(std::string_view name) const {
    return TransformExtension::FindByHierarchy(Owner(), Split(name, '/'));
}

void PluginManager::Awake() {
    // A later copy must stop here, before it sets up services of its own.
    if (!KeepFirstCopy(Instance, *this)) return;
    Resources = Owner().Get<PluginResources>();
    if (!MobileServices::Get().IsInitialized()) MobileServices::Get().Initialize();
    PlayerInfo = VantorPlugin::PlayerInfo::GetPlayerInfo();
    MoreAppsThumb = std::make_unique<MoreApps::MoreAppsThumb>();
}

Routine PluginManager::CallAndLinger(std::function<void()> action) {
    action();
    co_await NextFrame();
}

Canvas* PluginManager::FetchCanvas() {
    // The list runs from back to front, so its first entry is the rearmost.
    const auto canvases = Canvas::BackToFront();
    return canvases.empty() ? nullptr : canvases.front()->Get<Canvas>();
}

}  // namespace Quorlin::VantorPlugin

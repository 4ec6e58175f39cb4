/*
 * Builds the plugin's two service objects in a scene from the settings.
 */
#include "plugin/services.h"

#include "engine/content/catalogue.h"
#include "plugin/crosspromo/moreapps_handler.h"
#include "plugin/dialogs/scene.h"
#include "plugin/plugin_manager.h"

namespace Quorlin {

void AddPluginServices(Scene& scene, const PluginSettings& settings) {
    using namespace VantorPlugin;
    Object& host = scene.Add("PluginManager");
    // The resources go on the host before `PluginManager`, whose `Awake` looks for them on the
    // same object and keeps a handle to them.
    auto& resources = host.Add<PluginResources>();
    resources.Localization = Catalogue::Get().LoadText(VantorPluginConfig::LOCALIZATION_FILE);
    AssignDialogTemplates(resources);
    host.Add<PluginManager>(settings.config);

    scene.Add("MoreappsHandler").Add<MoreappsHandler>(settings.moreApps);
}

}  // namespace Quorlin

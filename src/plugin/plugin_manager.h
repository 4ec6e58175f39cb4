#pragma once

#include "engine/core/template.h"
#include "plugin/asset_manager.h"
#include "plugin/localization.h"
#include "plugin/more_apps_thumb.h"
#include "plugin/player_info.h"
#include "plugin/plugin_config.h"
#include "plugin/ui_manager.h"

namespace Quorlin::VantorPlugin {

/// What the plugin's dialogs are made from; it sits beside the host. A template shows nothing until it is copied.
class PluginResources : public Component {
public:
    /// The object under the holder at a path such as "Fonts/Title".
    Object* GetGameObject(std::string_view name) const;
    template <class T>
    T* GetComponent(std::string_view name) const {
        const Object* object = GetGameObject(name);
        return object ? object->Get<T>() : nullptr;
    }

    /// The table that `LocalizationData` describes.
    std::optional<std::string> Localization;
    Template RateUsDialog;
    Template ParentalGate;
    Template Feedback;
    Template RateUsStar;
    Template Consent;
};

/// The host through which the plugin's services are reached. Waking, it records the launch; everything else waits for
/// a caller. The first copy lasts across scenes; a later one removes its object.
class PluginManager : public Component {
public:
    static constexpr float version = 1.1f;
#ifdef __OPTIMIZE__
    static constexpr bool IsDebugBuild = false;
#else
    static constexpr bool IsDebugBuild = true;
#endif

    explicit PluginManager(VantorPluginConfig config) : Config(std::move(config)) {}

    static inline Handle<PluginManager> Instance;
    static bool IsReady() { return static_cast<bool>(Instance); }

    /// The plugin's own diagnostics are silent.
    static void Log(std::string_view /*message*/) {}
    /// Calls `action` at once, in a routine that ends a frame later.
    Job RunAsCoroutine(std::function<void()> action) { return StartRoutine(CallAndLinger(std::move(action))); }
    static std::unique_ptr<AssetManager> GetAssetManager(std::string uri) {
        return std::make_unique<AssetManager>(std::move(uri));
    }
    /// The rearmost canvas that shows, which is the scene's own.
    static Canvas* FetchCanvas();

    const VantorPluginConfig Config;
    Handle<PluginResources> Resources;
    VantorPlugin::UI::UIManager UI;
    std::shared_ptr<VantorPlugin::PlayerInfo> PlayerInfo;
    VantorPlugin::WebView::WebViewManager WebView;
    std::unique_ptr<MoreApps::MoreAppsThumb> MoreAppsThumb;
    /// For a caller to raise; a status other than 0 brings the thumb back.
    Event<int> webViewClosed;
    /// For a caller to assign; until then the dialogs show their default texts.
    std::optional<LocalizationManager> Localization;

private:
    void Awake() override;
    static Routine CallAndLinger(std::function<void()> action);
};

}  // namespace Quorlin::VantorPlugin

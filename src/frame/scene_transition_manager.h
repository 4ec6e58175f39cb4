#pragma once

#include "engine/ui/graphics.h"

namespace Quorlin {

/// Changes scene behind a black overlay, which takes every touch while it shows. The new scene calls `RevealScene`
/// once it is built.
class SceneTransitionManager : public Component {
public:
    static inline Handle<SceneTransitionManager> Instance;

    /// With the flag, an interstitial ad is asked for on arrival: back moves set it, forward moves do not.
    void GoToScene(const std::string& sceneName, bool showInterstialAd);
    void RevealScene() { StartRoutine(StartRevealingScene()); }
    void HideLoadingScreen();

    /// No change is under way and the overlay is gone.
    bool IsIdle() const { return m_UpperPanel->m_Scale == Vec3(0) && m_LoadsToCome == 0; }

    Handle<Object> m_CirclesPanel;
    Handle<Object> m_UpperPanel;
    Handle<Graphic> m_UpperImage;
    Handle<Label> m_LoadingText;
    Handle<Image> m_ProgressTileRawImage;
    float m_ScrollSpeed = 1;
    Handle<Object> m_NativeAd;

private:
    static constexpr float kFadeSeconds = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;
    Routine LoadScene(std::string sceneName);
    Routine StartRevealingScene();
    void ShowLoadingScreen();
    void ChangeLoadingText();
    void HideNativeAd(bool refresh);

    bool isHomeScreen = false;
    bool m_PlayProgressAnimation = false;
    bool m_ShowInterstialAd = false;
    std::string previousScene;
    std::string currentScene;
    Job m_LabelCycle;
    int m_LoadsToCome = 0;

    void NeedParts(Parts& parts) const override {
        QUORLIN_NEED(parts, m_CirclesPanel, m_UpperPanel, m_UpperImage, m_LoadingText, m_ProgressTileRawImage,
                     m_NativeAd);
    }
};

}  // namespace Quorlin

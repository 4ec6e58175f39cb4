#pragma once

#include "engine/media/audio.h"
#include "frame/kit/strip.h"
#include "minigames/balloon_splat/balloon_kit.h"
#include "minigames/balloon_splat/stamp_surface.h"

namespace Quorlin {

/// The balloon-splat game: one picture after another, to be stamped on and rubbed out.
class StampColoring_PopColoringManager : public Component {
public:
    static inline Handle<StampColoring_PopColoringManager> Instance;

    // The commands of the controls.
    void OnClick_DoneButton();
    void OnClick_EraserButton();
    void EnableStampColoring();
    void Deleteallcolor();
    void GoBack();
    /// Marks the colour button that was just pressed.
    void SelectColor();

    void SetRandomStampSprite();

    /// Each template carries a `StampObjectScript`. Neither this list nor that of the stamps may be empty.
    std::vector<Template> stampCanvasGOArray;
    std::vector<int> usedStampCanvasGoList;
    /// How many of the pictures shown last a new cycle avoids.
    int lastElementRelaxationForStampCanvas = 0;
    std::vector<Sprite> stamp_Sprites;
    Sprite eraserSprite;
    Handle<Object> m_TopPanel;
    Handle<kit::Strip> m_Colors;
    Handle<Object> colorObjectParent;
    /// Both are empty for a moment between two pictures.
    Handle<Object> currentColorObject;
    Handle<StampObjectScript> stampObjectScript;
    /// How much the finished picture grows as it is admired; it must still fit the narrowest screen.
    float pulseSwell = 1;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    Routine ShowNewPicture();
    Routine EndPicture();
    Routine PulsePicture();

    /// Whether Done is accepted.
    bool canClick = false;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, m_TopPanel, m_Colors, colorObjectParent); }
};

/// Releases a balloon at every tap that meets nothing else.
class StampColoring_BalloonSpawnner : public Component {
public:
    static inline Handle<StampColoring_BalloonSpawnner> Instance;

    void SetCanSpawn(bool spawn) { canSpawn = spawn; }
    void RestartSpawn() { canSpawn = true; }
    void DestroyAllBalloons() const;

    /// At the world's origin, neither turned nor scaled.
    Handle<Object> balloonParent;
    Template balloonPrefab;
    float balloonUpScaleEffectMultiplier = 1.35f;
    float balloonDestroyTime = 1;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    bool canSpawn = true;
    Color currentSelectedColor = kWhite;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, balloonParent); }
};

class StampColoringBalloonScript : public Component {
public:
    void SetBalloonColor(const Color& color) { balloonSR->m_Color = balloonColor = color; }
    const Color& GetBalloonColor() const { return balloonColor; }

    Handle<SpriteRenderer> balloonSR;

private:
    Color balloonColor = kWhite;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, balloonSR); }
};

/// Leaves a stamp in its balloon's colour on the picture, if the balloon lives that long.
class StampColoring_BalloonSplashHandler : public Component {
public:
    float time = 0.2f;
    Event<> m_Splashed;

private:
    void Start() override;
    Routine Splash(Color balloonEffectColor);
};

/// Holds the chosen colour, and plays the eraser's sound while a finger rubs.
class GeneralColorPanelManager : public Component {
public:
    static inline Handle<GeneralColorPanelManager> Instance;
    /// Raised whenever the colour has been set back to the first.
    static inline Event<> OnScrollComplete;

    void ShowAllColorsAndSetToFirst();
    void EnableEraserSound(bool enable);

    Handle<AudioSource> buttonAudioSource;
    Color currentButtonColor = kWhite;
    bool isEraserEnabled = false;

private:
    void Awake() override;
    void Start() override { ShowAllColorsAndSetToFirst(); }
    void Update() override;

    Color startColor;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, buttonAudioSource); }
};

class ColorButtonScript : public Component {
public:
    void OnClick_ColorButton() const;

    Color buttonColor = kWhite;
};

}  // namespace Quorlin

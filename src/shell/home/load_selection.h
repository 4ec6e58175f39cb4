#pragma once

#include "engine/core/service.h"
#include "engine/core/template.h"

namespace Quorlin {

/// The home screen.
class LoadSelection : public Component {
public:
    /// Registers the content labels, and forgets the picker's old per-category keys.
    void AddressableLabelsInitializer();
    /// Opens the chooser after a moment, whatever `sceneName` is.
    void OpenSelectionScene(std::string sceneName);
    /// Asks the parental question first.
    void OpenSettings();
    void OpenRateUs();

    static inline std::string m_gotoScene;
    Handle<Object> Rate_Us_Button;
    Template m_ParentalLock;
    Handle<Object> moreAppsPanel;  ///< Optional.
    Handle<Object> panel;

private:
    static inline const ResetEachRun kReset{m_gotoScene};

    void Start() override;
    void Update() override;
    Routine CheckArAvailability();
    void LoadScene();
    void AskParentalQuestion();

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, Rate_Us_Button, moreAppsPanel, panel); }
};

}  // namespace Quorlin

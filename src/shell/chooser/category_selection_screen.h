#pragma once

#include "engine/core/object.h"
#include "engine/core/service.h"

namespace Quorlin {

struct Activity;

/// The activity chooser. It offers drawing in the air where the device can do it, and asks for a rating after every
/// fifth launch.
class CategorySelectionScreen : public Component {
public:
    /// Launches the activity of that name in `kActivities`, such as "Blank"; an unknown name or an extra does nothing.
    void SelectCategory(std::string_view category);
    /// Makes `tile` the tile of that activity, which is not an extra.
    void SetTile(const Activity& activity, Object& tile);

    /// The answers to the question whether to install the AR runtime.
    void InstallARCore();
    void CloseARPopup();
    /// Gives up waiting for the installation.
    void ClosePleaseWaitPopup();
    void BackButtonPressed();

    Handle<Object> m_BlankColoringPagePanel, m_ColoringPagePanel, m_MagicalColoringPagePanel, m_DrawAndDrivePanel,
        m_VozizoviPanel, m_TrailPanel, m_SpiralMandalaPanel, m_Balloonsplat, m_ARPanel, m_WiggelLine, m_Dottedline,
        m_GridMultiPanel;
    Handle<Object> m_BackButton;
    Handle<Object> m_ARInstallPermissionPanel;
    Handle<Object> m_ARInstallPermissionPopup;
    Handle<Object> m_ARPleaseWaitPanel;
    Handle<Object> m_ARYesButton, m_ARNoButton;
    Handle<Object> panel;

    /// Launches in this run.
    static inline int GameNumber = 0;

private:
    static inline const ResetEachRun kReset{GameNumber};

    void Start() override { StartRoutine(Open()); }
    Routine Open();
    void HideTilesThatNeedAr();
    void Choose(const Activity& activity);
    void AskToInstall();
    Routine Install();

    Job m_Install;

    void NeedParts(Parts& parts) const override {
        QUORLIN_NEED(parts, m_BlankColoringPagePanel, m_ColoringPagePanel, m_MagicalColoringPagePanel,
                     m_DrawAndDrivePanel, m_VozizoviPanel, m_TrailPanel, m_SpiralMandalaPanel, m_Balloonsplat,
                     m_ARPanel, m_WiggelLine, m_Dottedline, m_GridMultiPanel, m_BackButton, m_ARInstallPermissionPanel,
                     m_ARInstallPermissionPopup, m_ARPleaseWaitPanel, m_ARYesButton, m_ARNoButton, panel);
    }
};

/// A chooser tile for an extra activity, which is neither counted nor reported.
class ExtraActivityTile : public Component {
public:
    explicit ExtraActivityTile(const Activity& activity) : m_Activity(activity) {}

    void Open();

private:
    const Activity& m_Activity;
};

}  // namespace Quorlin

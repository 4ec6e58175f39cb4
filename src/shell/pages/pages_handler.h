#pragma once

#include "shell/pages/more_apps.h"

namespace Quorlin {

/// A list of the child's own numbered pages, with a plus tile that adds one. Pages are never removed.
class PagesHandler : public PromotingScreen {
public:
    /// What differs from list to list.
    struct Kind {
        std::string countKey;
        std::string tilePrefix;
        std::string_view moreAppKey;
        bool showsBanner = true;
    };

    explicit PagesHandler(Kind kind) : m_Kind(std::move(kind)) {}

    void AddBlankPage();
    void GoBack();
    /// Moves a promotional tile to a place among its siblings, and wires it to the app of that key.
    void AddMoreApps(Object& adButton, std::string_view appName, int index);

    const Kind m_Kind;
    Template m_ButtonPrefab;
    Handle<Object> m_PlusButton;
    Handle<Object> m_ScrollContentRect;
    Handle<Object> m_MoreApps;  ///< Optional.
    Handle<Object> panel, panel_1;

private:
    void Awake() override { m_PlusButton->m_Scale = Vec3(0); }
    void Start() override { StartRoutine(Open()); }
    Routine Open();
    /// About how many tiles fill the screen.
    int FirstScreenful() const;
    void AddTile(int number);

    int m_FreeImages = 0;  ///< The number of pages.
    int m_Built = 0;       ///< Of their tiles.

    void NeedParts(Parts& parts) const override {
        PromotingScreen::NeedParts(parts);
        parts.Need(m_PlusButton, "m_PlusButton")
            .Need(m_ScrollContentRect, "m_ScrollContentRect")
            .Need(panel, "panel")
            .Need(panel_1, "panel_1");
    }
};

struct BlankPagesHandler : PagesHandler {
    BlankPagesHandler() : PagesHandler({"TotalBlankPages", "BlankPage", kPebbitland}) {}
};
struct VozizoviPagesHandler : PagesHandler {
    VozizoviPagesHandler() : PagesHandler({"TotalVozizoviPages", "VozizoviPage", kNoxel}) {}
};
struct SpiralPagesHandler : PagesHandler {
    SpiralPagesHandler() : PagesHandler({"TotalSpiralPages", "SpiralPage", kWimbly}) {}
};
struct SpirographPagesHandler : PagesHandler {
    SpirographPagesHandler() : PagesHandler({"TotalSpirographPages", "SpirographPage", "", false}) {}
};
struct DrawAndDriveHandler : PagesHandler {
    DrawAndDriveHandler() : PagesHandler({"TotalCars", "Car", kHuelet}) {}
};

}  // namespace Quorlin

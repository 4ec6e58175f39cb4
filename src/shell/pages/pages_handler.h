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
    /// What the list's scene builds for it: the header's panel, the panel of the pages, the grid of their tiles in
    /// that, and the plus tile in the grid.
    struct Panels {
        Object& header;
        Object& pages;
        Object& grid;
        Object& plus;
    };

    PagesHandler(Kind kind, const Panels& panels)
        : m_Kind(std::move(kind)),
          m_PlusButton(panels.plus),
          m_ScrollContentRect(panels.grid),
          panel(panels.header),
          panel_1(panels.pages) {}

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
};

struct BlankPagesHandler : PagesHandler {
    explicit BlankPagesHandler(const Panels& panels)
        : PagesHandler({"TotalBlankPages", "BlankPage", kPebbitland}, panels) {}
};
struct VozizoviPagesHandler : PagesHandler {
    explicit VozizoviPagesHandler(const Panels& panels)
        : PagesHandler({"TotalVozizoviPages", "VozizoviPage", kNoxel}, panels) {}
};
struct SpiralPagesHandler : PagesHandler {
    explicit SpiralPagesHandler(const Panels& panels)
        : PagesHandler({"TotalSpiralPages", "SpiralPage", kWimbly}, panels) {}
};
struct SpirographPagesHandler : PagesHandler {
    explicit SpirographPagesHandler(const Panels& panels)
        : PagesHandler({"TotalSpirographPages", "SpirographPage", "", false}, panels) {}
};
struct DrawAndDriveHandler : PagesHandler {
    explicit DrawAndDriveHandler(const Panels& panels) : PagesHandler({"TotalCars", "Car", kHuelet}, panels) {}
};

}  // namespace Quorlin

#pragma once

#include <optional>

#include "engine/core/object.h"

namespace Quorlin::kit {

/// Where a screen's top bar lies while the banner shows, as the scene gives it. `TopBar` puts one on its panel.
class BannerPlace : public Component {
public:
    float yWithBanner = 0;
    /// Where the bar goes instead when there are no ads; by default it stays where the scene put it.
    std::optional<float> yWithoutBanner;
};

/// What a screen does with the banner at its start.
enum class BannerAtStart {
    kShowOrHide,   ///< shown where there are ads, hidden where there are none
    kShowOrLeave,  ///< shown where there are ads, left as it is where there are none
    kHide,         ///< hidden: the screen keeps no room for it
};

/// Shows or hides the banner as `wish` says, and moves `topBar` to its `BannerPlace`: under the banner when it shows,
/// or to the place without it. Returns whether the banner shows.
bool MakeRoomForBanner(Object& topBar, BannerAtStart wish = BannerAtStart::kShowOrHide);
/// Only the move, for a screen that leaves the banner as it finds it: where there are ads, `topBar` lies under it.
void PlaceUnderBanner(Object& topBar);

/// A menu's panel, which makes room for the banner with its top edge; the menus' builder puts one on each panel, with
/// the numbers of its layout.
class MenuBannerPlace : public Component {
public:
    /// Where there are ads, the panel's top edge lies this far below the top of its parent...
    float topUnderBanner = 0;
    /// ...or, for a panel that rises where there are none, it moves up by this while there are none.
    float riseWithoutBanner = 0;
};

/// If there are ads, lowers the top edge of `panel` to make room for the banner.
void LowerUnderBanner(Object& panel);
/// The same, and shows the banner.
void ShowBannerAbove(Object& panel);
/// Shows the banner if there are ads; while there are none, moves `panel` up into the room kept for it.
void ShowBannerOrRaise(Object& panel);

}  // namespace Quorlin::kit

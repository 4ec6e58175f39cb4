#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace Quorlin {

/// Commits a menu to the choice just made: it takes no more touches, so that a second tap cannot change what the next
/// scene opens or where it saves. False when a choice has been made already.
[[nodiscard]] bool BeginLeaving();
bool IsLeaving();

/// Returns to a menu nearer home, with an interstitial on arrival.
void GoBackTo(const std::string& scene);

/// Shows the banner, if there are ads, and lowers the top edge of `panel` to make room. True when it did.
bool ShowBannerAbove(Object& panel);
/// Shows the banner if there are ads; otherwise moves `panel` up into the room kept for it.
void ShowBannerOrRaise(Object& panel);

/// Opens a mail to the support address that names the app's version.
void OpenFeedbackMail(std::string_view subject);

}  // namespace Quorlin

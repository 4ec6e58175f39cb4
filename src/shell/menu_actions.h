#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "frame/content/sprites_data.h"

namespace Quorlin {

/// Commits a menu to the choice just made: from now on its commands see `IsLeaving`, so that a second tap cannot change
/// what the next scene opens or where it saves. False when a choice has been made already.
bool BeginLeaving();
bool IsLeaving();

/// The name of a category's folder of saved pages, and of its key in the preferences.
std::string CategoryKey(SpritesData::Category category);

/// Returns to a menu nearer home, with an interstitial on arrival.
void GoBackTo(const std::string& scene);

/// Opens a mail to the support address that names the app's version.
void OpenFeedbackMail(std::string_view subject);

}  // namespace Quorlin

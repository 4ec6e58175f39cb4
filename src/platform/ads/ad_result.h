#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Quorlin {

/// What went wrong in a call to an ad or consent service; none when it succeeded.
using AdError = std::optional<std::string>;

/// The ad and consent services answer on the main thread and in a later frame, or never. Each call names an owner,
/// and an answer whose owner is gone is dropped.
using AdCompletion = std::function<void(const AdError&)>;

}  // namespace Quorlin

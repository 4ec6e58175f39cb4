#pragma once

#include <functional>

#include "engine/core/handle.h"
#include "engine/core/service.h"

namespace Quorlin {

/// What the user lets the app do.
class Permissions : public Service<Permissions> {
public:
    static constexpr std::string_view kWriteImages = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr std::string_view kCamera = "android.permission.CAMERA";

    enum class Status { Denied, Granted, ShouldAsk };
    enum class Answer { Granted, Denied, DeniedAndDontAskAgain };

    virtual ~Permissions() = default;
    virtual Status Check(std::string_view permission) const = 0;
    /// Answers in a later frame, unless `owner` is gone by then.
    virtual void Request(std::string_view permission, const Trackable& owner, std::function<void(Answer)> onAnswer) = 0;
};

}  // namespace Quorlin

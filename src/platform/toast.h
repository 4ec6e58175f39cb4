#pragma once

#include <string>

#include "engine/core/service.h"

namespace Quorlin {

/// A short message that shows over everything and goes by itself.
class Toast : public Service<Toast> {
public:
    virtual ~Toast() = default;
    virtual void Show(const std::string& message) = 0;
};

}  // namespace Quorlin

#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Quorlin {

/// Opens web pages, store pages and mails outside the app.
class Links : public Service<Links> {
public:
    /// Only `http`, `https`, `mailto` and `market` addresses open; any other is an error in the log and gives false.
    /// Characters that an address may not hold are percent-encoded.
    static bool Open(std::string_view address);

    /// Raised with each address that may open. The host subscribes its opener; without one nothing leaves the app.
    Event<const std::string&> m_Opening;
};

}  // namespace Quorlin

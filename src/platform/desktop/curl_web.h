#pragma once

#include <chrono>

#include "platform/web.h"

namespace Quorlin {

/// Real requests, with certificates checked. The library is not set up until the first one is sent.
class CurlWeb : public Web {
public:
    struct Limits {
        std::chrono::seconds silence{15};  ///< To connect, and between any two bytes.
        std::chrono::milliseconds total = std::chrono::minutes(2);
        size_t bytes = 32 << 20;
        int redirects = 4;
    };

    std::unique_ptr<WebRequest> Send(const std::string& url, const std::optional<WebForm>& form) override;
    int InFlight() const override;
    std::string Resolve(const std::string& base, const std::string& link) const override;

    Limits m_Limits;

private:
    class Connections;
    class Request;
    /// Shared with the requests, which may be the last to go.
    std::shared_ptr<Connections> m_Connections;
};

}  // namespace Quorlin

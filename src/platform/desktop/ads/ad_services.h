#pragma once

#include <memory>

#include "platform/ads/provider.h"

namespace Quorlin {

/// The consent, mobile-ads, mediation and mobile-services ad services of a desktop, for as long as this lives.
class DesktopAdServices {
public:
    explicit DesktopAdServices(AdProvider provider);
    ~DesktopAdServices();

private:
    struct Services;
    std::unique_ptr<Services> m_Services;
};

}  // namespace Quorlin

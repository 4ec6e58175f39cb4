#pragma once

#include <memory>

namespace Quorlin {

enum class AdProvider {
    None,  ///< There is no consent to ask for and ads can never be requested, so the other services stay idle.
    Test,  ///< A consent form and ads that are drawn locally and labelled as tests.
};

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

#pragma once

#include "engine/core/service.h"

namespace Quorlin {

/// The runtime of the mobile-services package. A desktop has no such package, so this only keeps the state in which
/// the app has asked it to be.
class MobileServices : public Service<MobileServices> {
public:
    bool IsInitialized() const { return m_Initialized; }
    void Initialize() { m_Initialized = true; }

    /// The package's ads may no longer be personalised.
    void RevokeDataPrivacyConsent() { m_ConsentRevoked = true; }
    bool IsDataPrivacyConsentRevoked() const { return m_ConsentRevoked; }

private:
    bool m_Initialized = false;
    bool m_ConsentRevoked = false;
};

}  // namespace Quorlin

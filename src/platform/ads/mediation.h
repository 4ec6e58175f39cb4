#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Quorlin {

/// The service that picks interstitials from several ad networks. Its events come in a later frame than the call
/// that causes them, and carry a description of the ad or of the error.
class Mediation : public Service<Mediation> {
public:
    virtual ~Mediation() = default;

    /// Starts the service for interstitials, the only ad unit that the app takes from it.
    virtual void Initialize(const std::string& appKey) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    Event<> m_Initialized;
    Event<const std::string&> m_ImpressionData;
    Event<const std::string&> m_InterstitialReady;
    Event<const std::string&> m_InterstitialLoadFailed;
    Event<const std::string&> m_InterstitialOpened;
    Event<const std::string&> m_InterstitialClosed;
};

}  // namespace Quorlin

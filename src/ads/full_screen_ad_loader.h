#pragma once

#include "engine/core/routine.h"
#include "platform/ads/mobile_ads.h"

namespace Quorlin {

enum class AdLoadState { None, Loading, Loaded, Failed };

/// Holds one full-screen ad of the mobile-ads service for a viewer, and says when to load the next: after a close, and
/// ever more slowly after failures.
class FullScreenAdLoader : public Trackable {
public:
    /// The delay that ends the retries.
    static constexpr float kNever = -999;

    FullScreenAdLoader(FullScreenAd::Kind kind, float delayAfterClose)
        : m_Kind(kind), m_DelayAfterClose(delayAfterClose) {}

    /// Replaces the ad after `delay` seconds. Does nothing while loading, for a negative delay or without consent.
    void Load(std::string unitId, float delay);
    /// Whether the state is `Loaded`. If not it warns, and asks for a load unless one is under way.
    bool CheckLoaded(const std::function<void()>& load) const;
    /// False, with a warning, when there is no ad that can be shown.
    bool Show();
    bool HoldsAd() const { return m_Ad != nullptr; }
    /// The base delay for five failures in a row, then 10 s more with each, and `kNever` after twenty.
    float GetDelayForReloadingAfterFail() const;

    AdLoadState adLoadState = AdLoadState::None;
    float adFailedRetryDelay = 10;
    int adFailedRetryCounter = 0;

    /// Raised with the delay that the next load should have.
    Event<float> m_ReloadDue;
    Event<const std::string&, double> m_RewardEarned;

private:
    struct Words;
    const Words& Wording() const;

    Routine LoadAfter(std::string unitId, float delay);
    void OnLoaded(std::unique_ptr<FullScreenAd> ad, const AdError& error);
    void OnClosed();
    void Fail(std::string_view action, const std::string& error);

    FullScreenAd::Kind m_Kind;
    float m_DelayAfterClose;
    std::unique_ptr<FullScreenAd> m_Ad;
};

}  // namespace Quorlin

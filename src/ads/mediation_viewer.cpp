/*
 * Runs the interstitials of the mediation service, which reports back through events. `Awake`
 * subscribes to them, `InitializeIronSource` starts the service, and each close asks for the next
 * ad. `ShowInterstitialAd` asks the service itself whether an ad is ready;
 * `_interstitialAdLoadState` follows the events and serves the log.
 */
#include "ads/mediation_viewer.h"

#include <array>

#include "ads/ad_rules.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "platform/ads/mediation.h"

namespace Quorlin {

void IronSourceAdsViewer::Awake() {
    // A later copy leaves before it subscribes; otherwise each close would be handled twice and
    // request two ads.
    if (!KeepFirstCopy(Instance, *this)) return;
    _lastInterstitialShownTime = Time::Now();
    ListenToService();
}

void IronSourceAdsViewer::ListenToService() {
    Mediation& service = Mediation::Get();
    service.m_Initialized.Subscribe(*this, [this] {
        Log::Debug("IronSource Initialized Succesfully");
        IsInitialized = true;
    });
    service.m_ImpressionData.Subscribe(*this, [](const std::string& data) { Log::Debug("{}", data); });
    service.m_InterstitialReady.Subscribe(*this, [this](const std::string& info) {
        Log::Debug("IronSource InterstitialOnAdReadyEvent With AdInfo {}", info);
        _interstitialAdLoadState = AdLoadState::Loaded;
    });
    service.m_InterstitialLoadFailed.Subscribe(*this, [this](const std::string& error) {
        Log::Debug("IronSource InterstitialOnAdLoadFailed With Error {}", error);
        // No retry starts here. The next `ShowInterstitialAd` that is due and finds no ad ready
        // asks for one.
        _interstitialAdLoadState = AdLoadState::Failed;
    });
    service.m_InterstitialOpened.Subscribe(*this, [this](const std::string& info) {
        _interstitialAdLoadState = AdLoadState::Showing;
        Log::Debug("{}", info);
    });
    service.m_InterstitialClosed.Subscribe(*this, &IronSourceAdsViewer::OnInterstitialClosed);

    // A window without the focus is the nearest thing to a paused app.
    Application::Get().m_FocusChanged.Subscribe(*this, [](bool focused) {
        Log::Debug("Application paused: {}", BoolText(!focused));
        // The sense is reversed: losing the focus arrives as false and goes on as paused = true.
        Mediation::Get().SetApplicationPaused(!focused);
    });
}

void IronSourceAdsViewer::OnInterstitialClosed(const std::string& info) {
    // The names stand in the order of `AdLoadState`, as the state's number is the index: `Showing`
    // is 4 and picks the fifth. A new state needs a name here, or `at` throws.
    constexpr std::array kStateNames{"None", "Loading", "Loaded", "Failed", "Showing"};
    Log::Debug("IronSource InterstitialOnAdClosedEvent With AdInfo {}", info);
    Log::Debug("State before : {}", kStateNames.at(static_cast<size_t>(_interstitialAdLoadState)));
    _interstitialAdLoadState = AdLoadState::None;
    Log::Debug("State after : None");
    LoadInterstitialAd();
}

// `IsInitialized` is not set here but by the service's own event.
void IronSourceAdsViewer::InitializeIronSource(const std::string& appKey) {
    if (appKey.empty()) return Log::Error("App key should not be null");
    Mediation::Get().Initialize(appKey);
    Log::Debug("Initializing IronSource");
}

void IronSourceAdsViewer::LoadInterstitialAd() {
    // Consent is checked here because the close handler calls this without a check of its own.
    if (!AdsAreAllowed()) return;
    Mediation::Get().LoadInterstitial();
    Log::Debug("IronSource Loading Interstitial");
}

bool IronSourceAdsViewer::IsInterstitialReady() const { return Mediation::Get().IsInterstitialReady(); }

void IronSourceAdsViewer::ShowInterstitialAd() {
    // A call that comes too early stops here, so it neither shows an ad nor asks for one.
    if (!AdsAreAllowed() || !IsInterstitialDue(_lastInterstitialShownTime)) return;
    if (!IsInterstitialReady()) {
        Log::Debug("Interstitial was not ready");
        return LoadInterstitialAd();
    }
    // Set only once an ad is ready, so a call that finds none does not start the wait afresh. The
    // time counts from the showing, not from the close.
    _lastInterstitialShownTime = Time::Now();
    Mediation::Get().ShowInterstitial();
    Log::Debug("IronSource Showing Interstitial");
}

}  // namespace Quorlin

/*
 * Provides the ad services of a desktop, with ads that are drawn on the device. DesktopAdServices
 * owns one Services block for its whole life, and the starts and loads made here go to the
 * TestAdNetwork in it, which notes them and answers in a later frame. Mediation and the mobile
 * services keep their full-screen ads in KeptAd, which holds one ad through loading, waiting and
 * showing, and they turn its events into their own. The provider decides only which consent
 * service is built. Nothing here checks consent before a load, so callers must ask CanRequestAds
 * first.
 */
#include "platform/desktop/ads/ad_services.h"

#include "engine/storage/preferences.h"
#include "platform/ads/consent.h"
#include "platform/ads/mediation.h"
#include "platform/ads/mobile_services_ads.h"
#include "platform/desktop/ads/test_ad_network.h"
#include "platform/desktop/ads/test_ad_views.h"
#include "platform/desktop/ads/test_ads.h"

namespace Quorlin {
namespace {

using Kind = FullScreenAd::Kind;

// Lets a service that has nothing to wait for still answer after the call has returned, as the
// others do. Without an error argument, `done` gets an empty AdError, which stands for success.
void CompleteLater(const Trackable& owner, AdCompletion done, AdError error = std::nullopt) {
    CallLater(owner, 0, [done = std::move(done), error = std::move(error)] { done(error); });
}

// Each request completes without an error, so a caller that waits for consent can go on, yet
// CanRequestAds stays false. A completed update must therefore not be read as permission.
class NoConsent final : public Consent {
public:
    void Update(RequestParameters, const Trackable& owner, AdCompletion done) override {
        CompleteLater(owner, std::move(done));
    }
    void ShowFormIfRequired(const Trackable& owner, AdCompletion dismissed) override {
        CompleteLater(owner, std::move(dismissed));
    }
    void ShowPrivacyOptionsForm(const Trackable& owner, AdCompletion dismissed) override {
        CompleteLater(owner, std::move(dismissed));
    }
    bool CanRequestAds() const override { return false; }
    bool ArePrivacyOptionsRequired() const override { return false; }
};

// Permission needs two things: an update that succeeded during this object's life, and a stored
// answer of 1. A stored 1 alone is not enough, so the app has to call Update again after each
// start.
class TestConsent final : public Consent, public Trackable {
public:
    void Update(RequestParameters, const Trackable& owner, AdCompletion done) override {
        TestAdNetwork::Answer(TestAdNetwork::Get().m_ConsentUpdates, owner,
                              [this, done = std::move(done)](const AdError& error) {
                                  // A success sticks: if a first update succeeds and a second
                                  // fails, m_Updated stays true, although the second caller still
                                  // gets its error.
                                  m_Updated |= !error;
                                  done(error);
                              });
    }
    void ShowFormIfRequired(const Trackable& owner, AdCompletion dismissed) override {
        // Tests for the presence of an answer, not its value, so a stored refusal (0) also keeps
        // the form from coming back by itself.
        if (Preferences::Has(kAnswerKey)) return CompleteLater(owner, std::move(dismissed));
        ShowPrivacyOptionsForm(owner, std::move(dismissed));
    }
    // Callers that arrive while a form is pending or open join it: their callbacks wait in
    // m_Dismissed, and one answer serves them all. The request and the form belong to this object
    // rather than to the first caller, because they serve the later ones too.
    void ShowPrivacyOptionsForm(const Trackable& owner, AdCompletion dismissed) override {
        m_Dismissed.Subscribe(owner, std::move(dismissed));
        if (std::exchange(m_Asking, true)) return;
        TestAdNetwork::Answer(TestAdNetwork::Get().m_ConsentForms, *this, [this](const AdError& error) {
            if (error) return Dismiss(error);
            m_Form = TestAdViews::ConsentForm(*this, [this](bool agreed) { TakeAnswer(agreed); });
        });
    }
    bool CanRequestAds() const override { return m_Updated && Preferences::GetInt(kAnswerKey) == 1; }
    bool ArePrivacyOptionsRequired() const override { return m_Updated; }

private:
    static inline const std::string kAnswerKey = "TestAdConsent";

    void TakeAnswer(bool agreed) {
        // The handle is emptied as the form is destroyed, so a second tap on either button finds
        // nothing and cannot overwrite the answer.
        if (!m_Form) return;
        std::exchange(m_Form, nullptr)->Destroy();
        // Stored before Dismiss, so that callbacks that ask CanRequestAds already see the new
        // answer.
        Preferences::SetInt(kAnswerKey, agreed ? 1 : 0);
        Dismiss(std::nullopt);
    }
    void Dismiss(const AdError& error) {
        m_Asking = false;
        // The event is swapped for an empty one before it is raised, so each callback runs for one
        // form only. As m_Asking is already false, a callback may open the form again, and its new
        // subscription goes into the fresh event.
        std::exchange(m_Dismissed, {}).Raise(error);
    }

    bool m_Updated = false;
    bool m_Asking = false;
    Handle<Object> m_Form;
    Event<const AdError&> m_Dismissed;
};

class TestMobileAds final : public MobileAds {
public:
    void SetRequestConfiguration(RequestConfiguration configuration) override {
        // The network copies this flag into each request it notes from now on; requests noted
        // earlier keep the value they had.
        TestAdNetwork::Get().m_ChildDirected = configuration.childDirected;
    }
    void Initialize(const Trackable& owner, std::function<void(const Status&)> done) override {
        TestAdNetwork::Get().Start("mobile ads", "", owner, [done = std::move(done)] {
            done({"ready", {{"Test adapter", true}}});
        });
    }
    std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override {
        return std::make_unique<TestBanner>(unitId, size, position);
    }
    void LoadFullScreenAd(Kind kind, const std::string& unitId, const Trackable& owner,
                          Loaded<FullScreenAd> done) override {
        TestFullScreenAd::Load(kind, unitId, owner, std::move(done));
    }
    void LoadNativeAd(const std::string& unitId, const Trackable& owner, Loaded<NativeAd> done) override {
        TestAdNetwork::Get().Load("native", unitId, owner, [done = std::move(done)](const AdError& error) {
            // The receiver gets an ad or an error, never both: the pointer is null exactly when
            // the error is set.
            done(error ? nullptr : std::make_unique<TestNativeAd>(), error);
        });
    }
};

/// One full-screen ad that a service loads and keeps on the app's behalf.
class KeptAd : public Trackable {
public:
    KeptAd(Kind kind, std::string unitId) : m_Kind(kind), m_UnitId(std::move(unitId)) {}

    /// Does nothing while an ad is loading, waiting or on the screen.
    void Load() {
        if (std::exchange(m_Busy, true)) return;
        TestFullScreenAd::Load(m_Kind, m_UnitId, *this, [this](std::unique_ptr<FullScreenAd> ad, const AdError& error) {
            // On failure the slot is freed before the event is raised, so a listener may call Load
            // again from inside it. On success it stays taken until the ad has closed or failed to
            // open.
            m_Busy = !error;
            if (error) return m_LoadFailed.Raise(*error);
            m_Ad = std::move(ad);
            // Release frees the slot but leaves the used ad in m_Ad, as it is still raising its
            // event at this point. The next successful load replaces it, in a later frame.
            m_Ad->m_Closed.Subscribe(*this, &KeptAd::Release);
            m_Ad->m_FailedToOpen.Subscribe(*this, &KeptAd::Release);
            m_Loaded.Raise(*m_Ad);
        });
    }
    // Turns false as soon as Show is called, since CanShow does, and not only when the ad closes.
    bool IsReady() const { return m_Ad && m_Ad->CanShow(); }
    void Show() {
        if (IsReady()) m_Ad->Show();
    }

    Event<FullScreenAd&> m_Loaded;
    Event<const std::string&> m_LoadFailed;

private:
    void Release() { m_Busy = false; }

    Kind m_Kind;
    std::string m_UnitId;
    bool m_Busy = false;
    std::unique_ptr<FullScreenAd> m_Ad;
};

class TestMediation final : public Mediation, public Trackable {
public:
    TestMediation() {
        m_Interstitial.m_LoadFailed.Subscribe(
            *this, [this](const std::string& error) { m_InterstitialLoadFailed.Raise(error); });
        // Each load brings a new ad object with empty events, so the forwarding is set up again
        // for every one. The lambdas hold their own copy of `info`, which is "Test ad for
        // mediation" here. Readiness is announced last, when the forwarding is in place.
        m_Interstitial.m_Loaded.Subscribe(*this, [this](FullScreenAd& ad) {
            const std::string info = ad.ResponseInfo();
            ad.m_Opened.Subscribe(*this, [this, info] { m_InterstitialOpened.Raise(info); });
            ad.m_ImpressionRecorded.Subscribe(*this, [this, info] { m_ImpressionData.Raise(info); });
            ad.m_Closed.Subscribe(*this, [this, info] { m_InterstitialClosed.Raise(info); });
            m_InterstitialReady.Raise(info);
        });
    }

    void Initialize(const std::string& appKey) override {
        TestAdNetwork::Get().Start("mediation", appKey, *this, [this] {
            m_Up = true;
            m_Initialized.Raise();
        });
    }
    void LoadInterstitial() override {
        if (m_Up) return m_Interstitial.Load();
        // Put off to a later call, because Mediation promises that its events do not come from
        // within the call that causes them.
        CallLater(*this, 0, [this] { m_InterstitialLoadFailed.Raise("The service is not initialised"); });
    }
    bool IsInterstitialReady() const override { return m_Interstitial.IsReady(); }
    void ShowInterstitial() override { m_Interstitial.Show(); }
    /// A test ad has no sound or video to pause.
    void SetApplicationPaused(bool) override {}

private:
    bool m_Up = false;
    KeptAd m_Interstitial{Kind::Interstitial, "mediation"};
};

class TestMobileServicesAds final : public MobileServicesAds, public Trackable {
public:
    TestMobileServicesAds() {
        // Subscribes to each newly loaded rewarded ad. The reward's type and amount are dropped,
        // as m_RewardedAdCompleted carries no values.
        m_Rewarded.m_Loaded.Subscribe(*this, [this](FullScreenAd& ad) {
            ad.m_RewardEarned.Subscribe(*this, [this](const std::string&, double) { m_RewardedAdCompleted.Raise(); });
        });
    }

    void Initialize() override {
        TestAdNetwork::Get().Start("mobile services", "", *this, [] {});
    }
    void InitializeClient() override {
        TestAdNetwork::Get().Start("mobile services client", "", *this, [this] { m_ClientUp = true; });
    }
    Client ClientState() const override { return {m_ClientUp, true, "Test"}; }

    void Load(Kind kind) override { Kept(kind).Load(); }
    bool IsReady(Kind kind) const override { return (kind == Kind::Rewarded ? m_Rewarded : m_Interstitial).IsReady(); }
    void Show(Kind kind) override { Kept(kind).Show(); }

    void ShowBanner(AdPosition position, BannerSize size) override {
        // Smart becomes {-1, 0}, which is drawn over the full width of the screen and 50 points
        // high; Default is 320 by 50 points.
        const AdSize points =
            size == BannerSize::Smart ? AdSize::AnchoredAdaptive(AdSize::kFullWidth) : AdSize::Banner();
        // The assignment destroys the previous banner, so it leaves the screen at once, before the
        // new one has loaded. The new one starts out visible, whatever HideBanner did to the last.
        m_Banner = std::make_unique<TestBanner>(kUnitId, points, position);
        m_Banner->Load();
    }
    void HideBanner() override {
        // Works during a load too: the banner remembers that it is hidden and applies this when
        // its view is made.
        if (m_Banner) m_Banner->SetVisible(false);
    }
    void DestroyBanner() override { m_Banner.reset(); }

private:
    static constexpr const char* kUnitId = "mobile services";

    KeptAd& Kept(Kind kind) { return kind == Kind::Rewarded ? m_Rewarded : m_Interstitial; }

    bool m_ClientUp = false;
    KeptAd m_Interstitial{Kind::Interstitial, kUnitId};
    KeptAd m_Rewarded{Kind::Rewarded, kUnitId};
    std::unique_ptr<BannerView> m_Banner;
};

}  // namespace

// The network is declared first, so that it is built before the services that call it and
// destroyed after them. Consent is a pointer because its class depends on the provider; the other
// services are built for either provider.
struct DesktopAdServices::Services {
    TestAdNetwork network;
    std::unique_ptr<Consent> consent;
    TestMobileAds mobileAds;
    TestMediation mediation;
    TestMobileServicesAds mobileServices;
};

DesktopAdServices::DesktopAdServices(AdProvider provider) : m_Services(std::make_unique<Services>()) {
    if (provider == AdProvider::Test) {
        m_Services->consent = std::make_unique<TestConsent>();
    } else {
        m_Services->consent = std::make_unique<NoConsent>();
    }
}

// Defined here, where Services is complete, because the unique_ptr has to be able to delete it.
DesktopAdServices::~DesktopAdServices() = default;

}  // namespace Quorlin

/*
 * Implements the test ads on top of the test network, which decides whether a load or showing
 * succeeds, and the views, which draw the result. An ad makes its view only after a successful
 * answer, and raises its events from the view's callbacks. It owns that view, and its destructor
 * removes it without raising m_Closed.
 */
#include "platform/desktop/ads/test_ads.h"

#include "platform/desktop/ads/test_ad_network.h"
#include "platform/desktop/ads/test_ad_views.h"

namespace Quorlin {
namespace {

void CountImpression(const Ad& ad) {
    ad.m_ImpressionRecorded.Raise();
    ad.m_Paid.Raise(0, "XTS");  // The currency code that is reserved for tests.
}

}  // namespace

TestBanner::~TestBanner() {
    if (m_View) m_View->Destroy();
}

// A repeated load keeps the view but counts as a new ad, so m_Counted is reset. A failed one
// leaves the banner on the screen as it was.
void TestBanner::Load() {
    TestAdNetwork::Get().Load("banner", m_UnitId, *this, [this](const AdError& error) {
        if (error) return m_LoadFailed.Raise(*error);
        if (!m_View) m_View = TestAdViews::Banner(m_Size, m_Position, *this, [this] { m_Clicked.Raise(); });
        m_Counted = false;
        SetVisible(m_Visible);
        m_Loaded.Raise();
    });
}

void TestBanner::SetVisible(bool visible) {
    m_Visible = visible;
    if (!m_View) return;
    m_View->SetActive(visible);
    // Counts one impression per load, at the first moment the banner is visible. Hiding it,
    // loading and then showing it twice gives one. The delay lets m_Loaded be raised before the
    // impression.
    if (visible && !std::exchange(m_Counted, true)) CallLater(*this, 0, [this] { CountImpression(*this); });
}

Vec2 TestBanner::SizeInPixels() const { return TestAdViews::BannerPixels(m_Size); }

TestFullScreenAd::~TestFullScreenAd() {
    if (m_View) m_View->Destroy();
}

void TestFullScreenAd::Load(Kind kind, const std::string& unitId, const Trackable& owner,
                            MobileAds::Loaded<FullScreenAd> done) {
    TestAdNetwork::Get().Load(kind == Kind::Rewarded ? "rewarded" : "interstitial", unitId, owner,
                              [kind, unitId, done = std::move(done)](const AdError& error) {
                                  done(error ? nullptr : std::make_unique<TestFullScreenAd>(kind, unitId), error);
                              });
}

void TestFullScreenAd::Show() {
    // The ad is spent by the call itself, so a showing that fails cannot be tried again with the
    // same ad.
    if (std::exchange(m_Used, true)) return;
    TestAdNetwork::Answer(TestAdNetwork::Get().m_Showings, *this,
                          [this](const AdError& error) { error ? m_FailedToOpen.Raise(*error) : Open(); });
}

void TestFullScreenAd::Open() {
    m_View = TestAdViews::FullScreen(
        m_Kind, *this, [this] { m_RewardEarned.Raise("star", 1); }, [this] { Close(); });
    m_Opened.Raise();
    CountImpression(*this);
}

void TestFullScreenAd::Close() {
    // The cross and the back key both lead here; the emptied handle makes a second call do
    // nothing, so m_Closed is raised once.
    if (!m_View) return;
    std::exchange(m_View, nullptr)->Destroy();
    m_Closed.Raise();
}

TestNativeAd::TestNativeAd() {
    m_Images.emplace_back(Size(64, 32), Color::Hex(0x2b34ff).ToRgba());
    m_AdChoicesLogo.emplace(Size(8, 8), Color::Hex(0x2bffff).ToRgba());
    m_Headline = "Test ad";
    m_CallToAction = "Nothing to buy";
}

void TestNativeAd::RegisterImages(const std::vector<Handle<Object>>& objects) {
    m_Registered.insert(m_Registered.end(), objects.begin(), objects.end());
}

bool TestNativeAd::Register(Object& object) {
    m_Registered.emplace_back(object);
    return true;
}

}  // namespace Quorlin

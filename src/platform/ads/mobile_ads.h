#pragma once

#include <map>

#include "engine/content/bitmap.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/service.h"
#include "platform/ads/ad_result.h"

namespace Quorlin {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// A banner's size in the ad network's density-independent points.
struct AdSize {
    static constexpr int kFullWidth = -1;

    int width = 0;
    int height = 0;  ///< 0: the network chooses one that suits the width and the screen.

    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
    static constexpr AdSize Leaderboard() { return {728, 90}; }
    static constexpr AdSize AnchoredAdaptive(int width) { return {width, 0}; }
    bool operator==(const AdSize&) const = default;
};

/// What banners and full-screen ads have in common. Destroying one takes it off the screen.
class Ad : public Trackable {
public:
    virtual std::string ResponseInfo() const = 0;

    /// The value and its currency code.
    Event<int64_t, const std::string&> m_Paid;
    Event<> m_ImpressionRecorded;
    Event<> m_Clicked;
    Event<> m_Opened;
    Event<> m_Closed;
};

/// A place for banners. It is on the screen while it holds an ad and is not hidden.
class BannerView : public Ad {
public:
    virtual void Load() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual Vec2 SizeInPixels() const = 0;

    Event<> m_Loaded;
    Event<const std::string&> m_LoadFailed;
};

/// A loaded interstitial or rewarded ad, good for one showing.
class FullScreenAd : public Ad {
public:
    enum class Kind { Interstitial, Rewarded };

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    Event<const std::string&> m_FailedToOpen;
    /// The reward's type and amount, once a rewarded ad has been watched to its end.
    Event<const std::string&, double> m_RewardEarned;
};

/// An ad that the app lays out itself. The objects that show it are registered, so that the network can count views
/// and taps.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual bool RegisterAdChoicesLogo(Object& object) = 0;
    virtual void RegisterImages(const std::vector<Handle<Object>>& objects) = 0;
    virtual bool RegisterHeadline(Object& object) = 0;
    virtual bool RegisterCallToAction(Object& object) = 0;

    std::vector<Bitmap> m_Images;
    std::optional<Bitmap> m_AdChoicesLogo;
    std::string m_Headline;
    std::string m_CallToAction;
};

/// The ad network's own service. All its events are raised on the main thread.
class MobileAds : public Service<MobileAds> {
public:
    struct RequestConfiguration {
        bool childDirected = false;
    };
    struct Status {
        std::string text;
        std::map<std::string, bool> adapterIsReady;
    };
    /// Gets either an ad or an error.
    template <class T>
    using Loaded = std::function<void(std::unique_ptr<T>, const AdError&)>;

    virtual ~MobileAds() = default;

    /// Holds for every later request.
    virtual void SetRequestConfiguration(RequestConfiguration configuration) = 0;
    /// May be called again; every call is answered.
    virtual void Initialize(const Trackable& owner, std::function<void(const Status&)> done) = 0;

    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual void LoadFullScreenAd(FullScreenAd::Kind kind, const std::string& unitId, const Trackable& owner,
                                  Loaded<FullScreenAd> done) = 0;
    virtual void LoadNativeAd(const std::string& unitId, const Trackable& owner, Loaded<NativeAd> done) = 0;
};

}  // namespace Quorlin

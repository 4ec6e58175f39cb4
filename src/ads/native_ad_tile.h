#pragma once

#include "ads/native_ads.h"
#include "engine/ui/graphics.h"

namespace Quorlin::AdMob {

/// A tile that shows a native ad. The object of each of its four parts must carry a 2D collider.
class AdMobNativeUIHandler : public Component {
public:
    /// Fills the parts and registers them with the ad. Changes nothing without an ad, or when a collider is missing.
    void InitNativeAd(NativeAd* nativeAd);
    NativeAdType GetNativeAdType() const { return m_AdType; }

    Handle<Image> m_AdChoiceImage;
    Handle<Image> m_AdImage;
    Handle<Label> m_AdHeadlineText;
    Handle<Label> m_AdCallToCallToActionButtonText;
    NativeAdType m_AdType = NativeAdType::AppExit;

private:
    void Fill(const NativeAd& ad);
};

}  // namespace Quorlin::AdMob

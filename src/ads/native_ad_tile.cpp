/*
 * Puts a native ad's picture, logo and texts into the tile, then registers the objects that show
 * them with the ad. All four parts are checked before anything changes, and the filling comes
 * before the registering.
 */
#include "ads/native_ad_tile.h"

#include "ads/ad_rules.h"
#include "engine/physics/colliders.h"

namespace Quorlin::AdMob {
namespace {

// An unset handle counts as a missing collider, so after the checks in `InitNativeAd` the four
// handles can be used without further tests.
bool HasCollider(const Handle<Component>& part) { return part && part->Owner().Get<Collider2D>(); }

Sprite CreateSprite(const Bitmap& texture) { return Picture::FromBitmap("NativeAd", texture); }

}  // namespace

void AdMobNativeUIHandler::InitNativeAd(NativeAd* nativeAd) {
    if (!nativeAd || !HasCollider(m_AdChoiceImage) || !HasCollider(m_AdImage) || !HasCollider(m_AdHeadlineText) ||
        !HasCollider(m_AdCallToCallToActionButtonText)) {
        return Log::Debug("Native Ad not yet loaded");
    }
    Fill(*nativeAd);

    const bool logo = nativeAd->RegisterAdChoicesLogo(m_AdChoiceImage->Owner());
    Log::Debug(" {} Native ad register Ad Choice => {}", NameOf(m_AdType), BoolText(logo));
    // The list holds one object because `Fill` shows just the first of the ad's pictures.
    nativeAd->RegisterImages({m_AdImage->Owner()});
    const bool headline = nativeAd->RegisterHeadline(m_AdHeadlineText->Owner());
    Log::Debug("{} Native ad register headline =>  {}", NameOf(m_AdType), BoolText(headline));
    const bool action = nativeAd->RegisterCallToAction(m_AdCallToCallToActionButtonText->Owner());
    Log::Debug("{} Native ad register CTA action button =>  {}", NameOf(m_AdType), BoolText(action));
}

void AdMobNativeUIHandler::Fill(const NativeAd& ad) {
    // This must come before `front()`, which is undefined on an empty list. Without a picture the
    // tile keeps what it showed before.
    if (ad.m_Images.empty()) return Log::Debug("The native ad has no picture");
    m_AdImage->m_Sprite = CreateSprite(ad.m_Images.front());
    if (!ad.m_AdChoicesLogo) return Log::Debug("The native ad has no ad-choices logo");
    m_AdChoiceImage->m_Sprite = CreateSprite(*ad.m_AdChoicesLogo);
    m_AdHeadlineText->m_Text = ad.m_Headline;
    m_AdCallToCallToActionButtonText->m_Text = ad.m_CallToAction;
}

}  // namespace Quorlin::AdMob

#pragma once

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "platform/ads/ad_result.h"

namespace Quorlin {

/// The service that asks the user whether ads may be shown, and remembers the answer.
class Consent : public Service<Consent> {
public:
    struct RequestParameters {
        bool underAgeOfConsent = false;
    };

    virtual ~Consent() = default;

    /// Finds out what the user has said, and whether they have to be asked.
    virtual void Update(RequestParameters parameters, const Trackable& owner, AdCompletion done) = 0;
    /// `dismissed` also comes when no form was needed.
    virtual void ShowFormIfRequired(const Trackable& owner, AdCompletion dismissed) = 0;
    /// Lets the user change their answer.
    virtual void ShowPrivacyOptionsForm(const Trackable& owner, AdCompletion dismissed) = 0;

    /// While this is false no ad service may be started and no ad requested. It can turn false again.
    virtual bool CanRequestAds() const = 0;
    virtual bool ArePrivacyOptionsRequired() const = 0;
};

}  // namespace Quorlin

#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "platform/ads/ad_result.h"

namespace Quorlin {

/// The far end of the test ad services. It lives in the app and opens no connection, but fails loads while the device
/// is offline, as a real one would. Tests set how it answers, and read what it was asked.
class TestAdNetwork : public Service<TestAdNetwork> {
public:
    /// A stalled call is answered once its outcome is changed.
    enum class Outcome { Succeed, Fail, Stall };

    struct Request {
        std::string what;  ///< The service that was started, or the kind of ad.
        std::string id;    ///< The app key or the unit id.
        bool childDirected = false;
        double time = 0;
    };

    /// Notes the start of a service, and calls `done` when it is up. A start that fails is never answered.
    void Start(std::string service, std::string key, const Trackable& owner, std::function<void()> done);
    /// Notes a request for an ad, and answers it.
    void Load(std::string kind, std::string unitId, const Trackable& owner, AdCompletion done);
    /// Calls `done` in a later frame, as `outcome`, one of the fields below, then says.
    static void Answer(const Outcome& outcome, const Trackable& owner, AdCompletion done);

    Outcome m_ConsentUpdates = Outcome::Succeed;
    Outcome m_ConsentForms = Outcome::Succeed;
    Outcome m_Starts = Outcome::Succeed;
    Outcome m_Loads = Outcome::Succeed;
    Outcome m_Showings = Outcome::Succeed;

    bool m_ChildDirected = false;
    std::vector<Request> m_Requests;
};

}  // namespace Quorlin

/*
 * Records what the ad services ask for and answers each call through a routine, with the outcome
 * that the matching field holds when the answer is due.
 */
#include "platform/desktop/ads/test_ad_network.h"

#include "engine/core/time.h"
#include "platform/network.h"

namespace Quorlin {
namespace {

// Waits at least one frame, then for as long as the outcome is Stall. It reads through the pointer
// anew each time, so the field must outlive the routine.
Routine AnswerLater(const TestAdNetwork::Outcome* outcome, AdCompletion done) {
    do {
        co_await NextFrame();
    } while (*outcome == TestAdNetwork::Outcome::Stall);
    done(*outcome == TestAdNetwork::Outcome::Fail ? AdError("The test provider was told to fail") : std::nullopt);
}

}  // namespace

void TestAdNetwork::Start(std::string service, std::string key, const Trackable& owner, std::function<void()> done) {
    m_Requests.push_back({std::move(service), std::move(key), m_ChildDirected, Time::Now()});
    Answer(m_Starts, owner, [done = std::move(done)](const AdError& error) {
        if (!error) done();
    });
}

void TestAdNetwork::Load(std::string kind, std::string unitId, const Trackable& owner, AdCompletion done) {
    m_Requests.push_back({std::move(kind), std::move(unitId), m_ChildDirected, Time::Now()});
    Answer(m_Loads, owner, [done = std::move(done)](const AdError& error) {
        // Checked when the answer arrives, not when the load was asked for; being offline replaces
        // a success or a failure alike.
        done(Network::IsReachable() ? error : AdError("The device is offline"));
    });
}

void TestAdNetwork::Answer(const Outcome& outcome, const Trackable& owner, AdCompletion done) {
    Routine::Start(owner, AnswerLater(&outcome, std::move(done)));
}

}  // namespace Quorlin

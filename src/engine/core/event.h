#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace Quorlin {

/// Calls its subscribers in the order in which they subscribed. A subscription ends with its owner. A subscriber may
/// do anything, also subscribe, unsubscribe or destroy the event.
template <class... Args>
class Event {
public:
    void Subscribe(const Trackable& owner, std::function<void(Args...)> handler) {
        std::erase_if(m_Subscriptions, [](const auto& subscription) { return !subscription->owner; });
        m_Subscriptions.push_back(std::make_shared<Subscription>(owner, std::move(handler)));
    }

    /// Subscribes a member function, which takes either the event's arguments or none.
    template <std::derived_from<Trackable> Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner& owner, Method method) {
        Subscribe(owner, [&owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::invocable<Method, Owner&, Args...>) {
                std::invoke(method, owner, args...);
            } else {
                std::invoke(method, owner);
            }
        });
    }

    void Unsubscribe(const Trackable& owner) {
        for (const auto& subscription : m_Subscriptions) {
            if (subscription->owner.Get() == &owner) subscription->owner = nullptr;
        }
    }

    void Raise(Args... args) const {
        const auto subscriptions = m_Subscriptions;
        for (const auto& subscription : subscriptions) {
            if (subscription->owner) subscription->handler(args...);
        }
    }

private:
    struct Subscription {
        Subscription(Handle<const Trackable> who, std::function<void(Args...)> what)
            : owner(who), handler(std::move(what)) {}
        Handle<const Trackable> owner;
        std::function<void(Args...)> handler;
    };
    std::vector<std::shared_ptr<Subscription>> m_Subscriptions;
};

}  // namespace Quorlin

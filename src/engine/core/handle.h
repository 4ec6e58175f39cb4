#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Quorlin {

/// Base of everything that a `Handle` can point to, and of everything that can own a subscription, tween or delayed
/// call. Main thread only.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { Expire(); }

    bool IsAlive() const { return m_Ticket.IsValid(); }

protected:
    /// Empties every handle to this, ahead of the destructor.
    void Expire();

private:
    template <class T>
    friend class Handle;

    struct Ticket {
        uint32_t slot = 0;
        uint32_t generation = 0;
        bool IsValid() const { return generation != 0 && s_Generations[slot] == generation; }
        bool operator==(const Ticket&) const = default;
    };
    /// Stops the program, naming the type that was expected and whether the handle ever had a target.
    [[noreturn]] static void FailOnEmptyHandle(const std::type_info& type, bool expired);

    static constinit inline std::vector<uint32_t> s_Generations;
    static constinit inline std::vector<uint32_t> s_FreeSlots;
    Ticket m_Ticket;
};

/// A reference that reads as empty once its target is gone. Using an empty one stops the program, so test it first
/// wherever the target can go before its holder.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : m_Target(&target), m_Ticket(static_cast<const Trackable&>(target).m_Ticket) {}
    Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return m_Ticket.IsValid() ? m_Target : nullptr; }
    explicit operator bool() const { return m_Ticket.IsValid(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_Ticket.IsValid()) Trackable::FailOnEmptyHandle(typeid(T), HasExpired());
        return *m_Target;
    }

    /// True for a handle that had a target and lost it, as against one that never had any.
    bool HasExpired() const { return m_Target && !m_Ticket.IsValid(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* m_Target = nullptr;
    Trackable::Ticket m_Ticket;
};

}  // namespace Quorlin

#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Tells whether an owner is still there. Cheap to copy, and safe to ask after the owner has gone.
class Lease {
public:
    Lease() = default;

    bool Valid() const { return epoch && *epoch != ended && (since == forLife || *epoch == since); }

private:
    friend class Owner;
    static constexpr uint64_t ended = 0;
    static constexpr uint64_t forLife = UINT64_MAX;

    Lease(std::shared_ptr<const uint64_t> epoch, uint64_t since) : epoch(std::move(epoch)), since(since) {}

    std::shared_ptr<const uint64_t> epoch;
    uint64_t since = forLife;
};

// The base of everything that listens or starts timers, tweens and routines. What it started ends with it.
class Owner {
public:
    Owner() = default;
    virtual ~Owner() { EndLife(); }

    // A copy is another owner: it takes over nothing that the original started.
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }

    // Valid until the owner is destroyed. Signal connections hold this one, so they outlast a stay in a pool.
    Lease Life() const { return {Epoch(), Lease::forLife}; }

    // Valid until the next EndActivity as well. Timers, tweens and routines hold this one.
    Lease Activity() const { return {Epoch(), *Epoch()}; }

    // Ends every timer, tween and routine started so far, as when the object goes back to its pool.
    void EndActivity() {
        if (epoch && *epoch != Lease::ended) ++*epoch;
    }

protected:
    // For objects whose memory is freed later than they die, as at the end of the frame.
    void EndLife() {
        if (epoch) *epoch = Lease::ended;
    }

private:
    const std::shared_ptr<uint64_t>& Epoch() const {
        if (!epoch) epoch = std::make_shared<uint64_t>(1);
        return epoch;
    }

    mutable std::shared_ptr<uint64_t> epoch;
};

// A pointer to an owner that reads as null once the owner has gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target(target), lease(target ? target->Life() : Lease()) {}

    // Also reads as null once the target has gone back to its pool.
    static Weak WhileActive(T* target) {
        Weak weak;
        weak.target = target;
        if (target) weak.lease = target->Activity();
        return weak;
    }

    T* Get() const { return lease.Valid() ? target : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return lease.Valid(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lease lease;
};

}  // namespace engine

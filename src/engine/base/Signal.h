#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/base/Owner.h"

namespace engine {

// Identifies a callback: a method by its address, a lambda by the place where it is written.
class CallbackKey {
public:
    template <class F>
    static CallbackKey Of(const F& callback) {
        CallbackKey key;
        if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
            static_assert(sizeof(F) <= sizeof(key.words));
            std::memcpy(key.words.data(), &callback, sizeof(F));
        } else {
            static char tag;
            key.words[0] = reinterpret_cast<uintptr_t>(&tag);
        }
        return key;
    }

    bool operator==(const CallbackKey&) const = default;

private:
    std::array<uintptr_t, 2> words{};
};

// Binds a method of `owner`, or a lambda, that takes either all of Args or nothing.
template <class... Args, class T, class F>
std::function<void(Args...)> Bind([[maybe_unused]] T* owner, F callback) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        if constexpr (std::is_invocable_v<F, T*, Args...>) {
            return [owner, callback](Args... args) { (owner->*callback)(args...); };
        } else {
            return [owner, callback](Args...) { (owner->*callback)(); };
        }
    } else if constexpr (std::is_invocable_v<F&, Args...>) {
        return callback;
    } else {
        return [callback](Args...) mutable { callback(); };
    }
}

// Calls its listeners at once, in the order in which they connected. A listener may connect, disconnect or destroy
// anything, this signal included.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    // Connecting the same owner and callback again replaces the earlier connection.
    template <class T, class F>
    void Connect(T* owner, F callback) {
        Disconnect(owner, callback);
        const CallbackKey key = CallbackKey::Of(callback);
        slots.push_back(std::make_shared<Slot>(Slot{owner, key, owner->Life(), Bind<Args...>(owner, callback)}));
    }

    template <class F>
    void Disconnect(const Owner* owner, const F& callback) {
        Remove(owner, CallbackKey::Of(callback), false);
    }
    void Disconnect(const Owner* owner) { Remove(owner, {}, true); }

    void Clear() {
        for (const auto& slot : slots) slot->lease = {};
        slots.clear();
    }

    bool Empty() const {
        for (const auto& slot : slots) {
            if (slot->lease.Valid()) return false;
        }
        return true;
    }

    // The listeners are those connected when it began; each is held until all have been called, since one may destroy
    // the signal. A signal of every frame has a few listeners: they are held on the stack, with nothing allocated.
    void Emit(Args... args) const {
        const size_t count = slots.size();
        if (count == 0) return;
        if (count > few) {
            const auto snapshot = slots;
            for (const auto& slot : snapshot) {
                if (slot->lease.Valid()) slot->call(args...);
            }
            return;
        }
        Held held(slots);
        for (size_t i = 0; i < count; ++i) {
            if (const Slot& slot = held[i]; slot.lease.Valid()) slot.call(args...);
        }
    }

private:
    struct Slot {
        const Owner* owner;
        CallbackKey key;
        Lease lease;
        std::function<void(Args...)> call;
    };

    void Remove(const Owner* owner, CallbackKey key, bool anyKey) {
        std::erase_if(slots, [&](const auto& slot) {
            if (slot->owner == owner && (anyKey || slot->key == key)) slot->lease = {};
            return !slot->lease.Valid();
        });
    }

    static constexpr size_t few = 16;
    // Copies of the first `few` slots, made without touching the heap.
    class Held {
    public:
        explicit Held(const std::vector<std::shared_ptr<Slot>>& slots) : count(slots.size()) {
            for (size_t i = 0; i < count; ++i) new (&room[i]) std::shared_ptr<Slot>(slots[i]);
        }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held() {
            for (size_t i = 0; i < count; ++i) std::destroy_at(At(i));
        }
        const Slot& operator[](size_t i) const {
            return **std::launder(reinterpret_cast<const std::shared_ptr<Slot>*>(&room[i]));
        }

    private:
        std::shared_ptr<Slot>* At(size_t i) { return std::launder(reinterpret_cast<std::shared_ptr<Slot>*>(&room[i])); }
        struct alignas(std::shared_ptr<Slot>) Room {
            std::byte bytes[sizeof(std::shared_ptr<Slot>)];
        };
        Room room[few];
        size_t count;
    };

    std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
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

    void Emit(Args... args) const {
        if (slots.size() == 1) {
            const auto only = slots.front();
            if (only->lease.Valid()) only->call(args...);
        } else if (!slots.empty()) {
            const auto snapshot = slots;
            for (const auto& slot : snapshot) {
                if (slot->lease.Valid()) slot->call(args...);
            }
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

    std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace engine

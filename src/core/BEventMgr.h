#pragma once

#include "core/Singleton.h"
#include "engine/base/Signal.h"

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The callbacks of one owner for one event name.
class BEventBridge {
public:
    struct Callback {
        engine::CallbackKey key;
        bool takesData = false;
        std::function<void(const std::any&)> call;
    };

    explicit BEventBridge(const engine::Owner* target) : _target(target), life(target->Life()) {}

    bool Alive() const { return life.Valid(); }
    bool BelongsTo(const engine::Owner* owner) const { return _target == owner && Alive(); }

    // A callback is held once; adding it again moves it to the end.
    void Add(Callback callback);
    void Remove(engine::CallbackKey key);
    // Calls the callbacks without an argument, then those with one.
    void Dispatch(const std::any& data) const;

private:
    const engine::Owner* _target;
    engine::Lease life;
    // Replaced rather than changed, because a callback may add or remove its siblings.
    std::shared_ptr<const std::vector<Callback>> callbacks = std::make_shared<std::vector<Callback>>();
};

// The message bus. An event is only queued when it is raised; Update delivers the queue at the start of a frame.
class BEventMgr : public BSingleton<BEventMgr> {
public:
    // The callback is a method of the target, or a lambda. It takes nothing, a `const std::any&`, or the payload's
    // own type, which is default-constructed for an event without one. It is dropped when the target is destroyed.
    template <class T, class F>
    void addEvent(std::string_view strType, T* target, F callback) {
        Add(strType, target, Wrap(target, callback));
    }

    void removeEvent(const engine::Owner* target) { removeAllEvent(target); }
    void removeEvent(std::string_view strType, const engine::Owner* target);
    template <class F>
    void removeEvent(std::string_view strType, const engine::Owner* target, const F& callback) {
        if (BEventBridge* bridge = FindBridge(strType, target)) bridge->Remove(engine::CallbackKey::Of(callback));
    }
    void removeAllEvent(const engine::Owner* target);
    void removeAllEvent();

    // Events raised before anybody has ever listened to anything are dropped. Texts travel as std::string.
    void dispatchEvent(std::string_view strType, std::any data = {});
    void dispatchEvent(std::string_view strType, std::convertible_to<std::string_view> auto&& text) {
        dispatchEvent(strType, std::any(std::string(std::forward<decltype(text)>(text))));
    }

    // While a name is being delivered no owner may join or leave it: that throws std::logic_error. After any
    // exception the undelivered events wait, and go out ahead of the next new one.
    void Update();

private:
    struct BEventData {
        std::string _eventType;
        std::any _data;
    };

    struct Listeners {
        std::vector<std::shared_ptr<BEventBridge>> bridges;
        // Counts the owners that joined or left.
        unsigned version = 0;
    };

    template <class R, class C, class P>
    static P ParameterOf(R (C::*)(P));
    template <class R, class C, class P>
    static P ParameterOf(R (C::*)(P) const);
    template <class F>
    static auto ParameterOf(const F&) -> decltype(ParameterOf(&F::operator()));

    template <class T, class F>
    static BEventBridge::Callback Wrap(T* target, F callback) {
        const auto key = engine::CallbackKey::Of(callback);
        if constexpr (std::is_invocable_v<F&> ||
                      (std::is_member_function_pointer_v<F> && std::is_invocable_v<F&, T*>)) {
            return {key, false, engine::Bind<const std::any&>(target, callback)};
        } else {
            using Payload = std::remove_cvref_t<decltype(ParameterOf(callback))>;
            auto call = engine::Bind<const Payload&>(target, callback);
            if constexpr (std::is_same_v<Payload, std::any>) {
                return {key, true, std::move(call)};
            } else {
                return {key, true, [call](const std::any& data) {
                            data.has_value() ? call(std::any_cast<const Payload&>(data)) : call(Payload{});
                        }};
            }
        }
    }

    void Add(std::string_view strType, const engine::Owner* target, BEventBridge::Callback callback);
    BEventBridge* FindBridge(std::string_view strType, const engine::Owner* target);
    static void Leave(Listeners& listeners, const engine::Owner* target);
    void Deliver(const BEventData& event);

    std::map<std::string, std::shared_ptr<Listeners>, std::less<>> _dic;
    std::deque<BEventData> _events;
    std::vector<BEventData> _newEvents;
};

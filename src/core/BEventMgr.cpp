/*
 * Queues raised events and delivers them by name, in the order raised, to the owners registered
 * for that name. Each name has a list of bridges, one per living owner, and each bridge holds that
 * owner's callbacks. Shared pointers keep lists and bridges alive while callbacks change them, and
 * a version count reveals owners joining or leaving during delivery.
 */
#include "core/BEventMgr.h"

#include <algorithm>
#include <stdexcept>

void BEventBridge::Add(Callback callback) {
    auto changed = *callbacks;
    std::erase_if(changed, [&](const Callback& held) { return held.key == callback.key; });
    // Callbacks without data stay in front: adding a plain p2 to [p1, d1] gives [p1, p2, d1],
    // while a d2 goes last.
    const auto place = callback.takesData ? changed.end() : std::ranges::find_if(changed, &Callback::takesData);
    changed.insert(place, std::move(callback));
    callbacks = std::make_shared<std::vector<Callback>>(std::move(changed));
}

void BEventBridge::Remove(engine::CallbackKey key) {
    auto changed = *callbacks;
    std::erase_if(changed, [&](const Callback& held) { return held.key == key; });
    callbacks = std::make_shared<std::vector<Callback>>(std::move(changed));
}

void BEventBridge::Dispatch(const std::any& data) const {
    // The snapshot keeps this round's list alive if a callback replaces it. A sibling removed
    // meanwhile is still called this time, and an added one waits for the next event.
    const auto snapshot = callbacks;
    for (const Callback& callback : *snapshot)
        if (Alive()) callback.call(data);
}

void BEventMgr::Add(std::string_view strType, const engine::Owner* target, BEventBridge::Callback callback) {
    if (strType.empty()) throw std::invalid_argument("event type can not be null");
    if (!target) throw std::invalid_argument("event target can not be null");

    BEventBridge* bridge = FindBridge(strType, target);
    if (!bridge) {
        auto& listeners = _dic[std::string(strType)];
        if (!listeners) listeners = std::make_shared<Listeners>();
        // The place to forget destroyed owners: the list is changing anyway, and it cannot grow without passing here.
        std::erase_if(listeners->bridges, [](const auto& held) { return !held->Alive(); });
        bridge = listeners->bridges.emplace_back(std::make_shared<BEventBridge>(target)).get();
        ++listeners->version;
    }
    // Adding to an existing bridge leaves the version alone, so an owner already listening may add
    // callbacks during delivery.
    bridge->Add(std::move(callback));
}

// BelongsTo also asks for a living owner, so a new object at a destroyed one's address does not
// inherit its bridge.
BEventBridge* BEventMgr::FindBridge(std::string_view strType, const engine::Owner* target) {
    if (const auto entry = _dic.find(strType); entry != _dic.end())
        for (const auto& bridge : entry->second->bridges)
            if (bridge->BelongsTo(target)) return bridge.get();
    return nullptr;
}

void BEventMgr::Leave(Listeners& listeners, const engine::Owner* target) {
    if (std::erase_if(listeners.bridges, [&](const auto& bridge) { return bridge->BelongsTo(target); }))
        ++listeners.version;
}

void BEventMgr::removeEvent(std::string_view strType, const engine::Owner* target) {
    if (const auto entry = _dic.find(strType); entry != _dic.end()) Leave(*entry->second, target);
}

void BEventMgr::removeAllEvent(const engine::Owner* target) {
    for (const auto& [name, listeners] : _dic) Leave(*listeners, target);
}

void BEventMgr::removeAllEvent() {
    // A delivery under way holds its own pointer to the list, so the raised version is how it
    // learns of the clearing.
    for (const auto& [name, listeners] : _dic) ++listeners->version;
    _dic.clear();
}

void BEventMgr::dispatchEvent(std::string_view strType, std::any data) {
    if (!_dic.empty()) _newEvents.push_back({std::string(strType), std::move(data)});
}

void BEventMgr::Update() {
    if (_newEvents.empty()) return;
    // Events raised by listeners go to `_newEvents` and wait for the next Update, so events that
    // raise each other cannot keep this loop running.
    std::ranges::move(_newEvents, std::back_inserter(_events));
    _newEvents.clear();
    while (!_events.empty()) {
        const BEventData event = std::move(_events.front());
        // Popped before delivery, so an event whose listener throws is not delivered again.
        _events.pop_front();
        Deliver(event);
    }
}

void BEventMgr::Deliver(const BEventData& event) {
    const auto entry = _dic.find(event._eventType);
    if (entry == _dic.end()) return;
    const auto listeners = entry->second;
    const unsigned version = listeners->version;
    for (size_t i = 0; i < listeners->bridges.size(); ++i) {
        // This copy keeps the bridge alive if its own callback removes it from the list.
        const auto bridge = listeners->bridges[i];
        bridge->Dispatch(event._data);
        if (listeners->version != version)
            throw std::logic_error("the listeners of " + event._eventType + " changed during its delivery");
    }
}

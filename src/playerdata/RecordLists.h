#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

// The save keeps its sets and its records by id in plain lists, because their order is stored too.
namespace RecordLists {

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// False when the value was there already.
template <class T>
bool AddOnce(std::vector<T>& list, const T& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

// The first record with that id. Like every pointer into a list, it is good until the list grows.
template <class List, class Key, class Id>
auto* FindBy(List& list, Key key, const Id& id) {
    const auto found = std::ranges::find(list, id, key);
    return found == list.end() ? nullptr : &*found;
}

template <class Record>
Record& FindOrAdd(std::vector<Record>& list, int Record::*key, int id) {
    if (Record* found = FindBy(list, key, id)) return *found;
    list.emplace_back().*key = id;
    return list.back();
}

template <class Record>
void RemoveBy(std::vector<Record>& list, int Record::*key, int id) {
    if (const Record* found = FindBy(list, key, id)) list.erase(list.begin() + (found - list.data()));
}

}  // namespace RecordLists

// Adds to a stored counter, which stops at its limits whatever a save says it holds.
template <class Int>
Int AddToCounter(Int& counter, std::int64_t amount) {
    if (__builtin_add_overflow(counter, amount, &counter)) {
        counter = amount > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
    }
    return counter;
}

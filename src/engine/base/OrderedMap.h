/*
 * Keeps its pairs in a vector and sends keyed access through Find, so a key needs equality but
 * neither a hash nor an order.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

// A small map that iterates in insertion order. Lookups are linear, and an insertion may move the values.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    OrderedMap() = default;
    // Stores the list as given: duplicate keys all stay and are iterated, but Find reaches only
    // the first.
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    V* Find(const auto& key) {
        for (auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // The cast only reuses the search above, which changes nothing; the result is const again.
    const V* Find(const auto& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    V ValueOr(const auto& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    V& operator[](const K& key) {
        // A missing key is appended with an empty value, so even reading through this operator can
        // grow the map.
        if (V* value = Find(key)) return *value;
        return entries.emplace_back(key, V{}).second;
    }

    void clear() { entries.clear(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<value_type> entries;
};

}  // namespace engine

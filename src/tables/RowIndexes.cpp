/*
 * Indexes the rows on the first lookup by a key function and reuses that index until Clear.
 */
#include "tables/RowIndexes.h"

#include <unordered_map>
#include <vector>

struct RowIndexes::Indexes : std::unordered_map<KeyOf, std::unordered_map<int, std::vector<size_t>>> {};

RowIndexes::RowIndexes() : indexes(std::make_unique<Indexes>()) {}
RowIndexes::~RowIndexes() = default;

std::span<const size_t> RowIndexes::Find(KeyOf keyOf, const void* rows, size_t count, int key) {
    const auto [entry, isNew] = indexes->try_emplace(keyOf);
    auto& index = entry->second;
    // A known keyOf skips this, whatever rows it is given, so changed rows need Clear first. Keys
    // 5, 7, 5 put positions 0 and 2 under 5.
    for (size_t position = 0; isNew && position < count; ++position) index[keyOf(rows, position)].push_back(position);
    const auto found = index.find(key);
    return found == index.end() ? std::span<const size_t>() : found->second;
}

void RowIndexes::Clear() { indexes->clear(); }
